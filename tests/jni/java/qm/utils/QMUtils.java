package qm.utils;

import java.util.ArrayList;
import java.util.List;

// A stand-in for the app's Java side: it records what the game sends and answers at once.
public class QMUtils {
  public static final List<String> calls = new ArrayList<>();
  public static final int NULL_ANSWER = 900;
  public static final int THROWS = 901;

  public static void cpp_actionvoid(int actionId, String text) {
    calls.add("void " + actionId + " " + quoted(text));
  }

  // Answers on the calling thread, which is the engine's.
  public static void cpp_actionvoid_callback(int actionId, int tag, String text) {
    calls.add("callback " + actionId + " " + tag + " " + quoted(text));
    cppcallback(1, "答:" + text, actionId);
  }

  public static String cpp_action_retstring(int actionId, String text) {
    calls.add("text " + actionId + " " + quoted(text));
    if (actionId == NULL_ANSWER) return null;
    if (actionId == THROWS) throw new IllegalStateException("no answer");
    return "回答 " + text;
  }

  public static native void cppcallback(int result, String text, int actionId);

  private static String quoted(String text) {
    return text == null ? "null" : "[" + text + "]";
  }
}
