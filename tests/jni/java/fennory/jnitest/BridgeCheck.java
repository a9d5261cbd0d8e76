package fennory.jnitest;

import java.util.List;
import qm.utils.QMUtils;

// Checks the JNI bridge library in this JVM; "full" against a Java side that serves the three
// methods, "missing" against one that lacks them. Prints "N passed, N failed".
public final class BridgeCheck {
  private static int passed;
  private static int failed;

  public static void main(String[] args) {
    System.loadLibrary("fennory_jni");
    System.loadLibrary("fennory_jni_probe");
    boolean full = args.length > 0 && args[0].equals("full");
    try {
      if (full) checkFull();
      else checkMissing();
    } catch (Throwable t) {
      failed++;
      System.out.println("failed: threw " + t);
    }
    System.out.println(passed + " passed, " + failed + " failed");
    System.exit(failed == 0 ? 0 : 1);
  }

  private static void checkFull() {
    List<String> calls = QMUtils.calls;
    Probe.callVoid(12, "5,-2,-1");
    expect("void call", last(calls), "void 12 [5,-2,-1]");
    Probe.callVoid(7, "你好🐶");
    expect("Chinese and an emoji reach Java", last(calls), "void 7 [你好🐶]");
    Probe.callVoid(1, null);
    expect("a null text is sent as empty", last(calls), "void 1 []");

    expect("query answer", Probe.callReturn(33, "狗🐾"), "回答 狗🐾");
    expect("query sent", last(calls), "text 33 [狗🐾]");
    expect("a null answer reads as empty", Probe.callReturn(QMUtils.NULL_ANSWER, ""), "");
    expect("a throwing method answers empty", Probe.callReturn(QMUtils.THROWS, ""), "");

    Probe.callWithCallback(3, 5, "再玩一次?");
    expect("callback call", last(calls), "callback 3 5 [再玩一次?]");
    expect("the answer waits for the next frame", Probe.heard(), "");
    Probe.tick();
    expect("the answer reaches the callback", Probe.heard(), "1:答:再玩一次?\n");
    QMUtils.cppcallback(2, null, 45);
    Probe.tick();
    expect("a null answer text", Probe.heard(), "1:答:再玩一次?\n2:\n");
  }

  private static void checkMissing() {
    Probe.callVoid(12, "x");
    expect("a void call does nothing", QMUtils.calls.size(), 0);
    expect("a query answers empty", Probe.callReturn(33, "x"), "");
    Probe.callWithCallback(3, 1, "x");
    QMUtils.cppcallback(1, "late", 3);
    Probe.tick();
    expect("the callback stays pending", Probe.heard(), "1:late\n");
  }

  private static String last(List<String> calls) {
    return calls.isEmpty() ? "(none)" : calls.get(calls.size() - 1);
  }

  private static void expect(String what, Object got, Object want) {
    if (want.equals(got)) {
      passed++;
    } else {
      failed++;
      System.out.println("failed: " + what + ": got <" + got + ">, want <" + want + ">");
    }
  }

  private BridgeCheck() {}
}
