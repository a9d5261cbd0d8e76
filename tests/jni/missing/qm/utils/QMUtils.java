package qm.utils;

import java.util.ArrayList;
import java.util.List;

// A Java side that serves none of the game's three methods.
public class QMUtils {
  public static final List<String> calls = new ArrayList<>();
  public static final int NULL_ANSWER = 900;
  public static final int THROWS = 901;

  public static native void cppcallback(int result, String text, int actionId);
}
