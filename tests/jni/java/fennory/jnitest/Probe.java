package fennory.jnitest;

// The game's side, driven from Java: each method makes one call of the bridge in C++.
final class Probe {
  static native void callVoid(int actionId, String text);
  static native void callWithCallback(int actionId, int tag, String text);
  static native String callReturn(int actionId, String text);
  // Runs one frame of the engine.
  static native void tick();
  // What the pending callback heard so far, as "result:text" lines.
  static native String heard();

  private Probe() {}
}
