package com.Tandrel;

/** A Java side that has none of the methods that the game calls, but for one with another signature. */
public final class ObjCalls {
    static {
        System.load(System.getProperty("quillora.library"));
    }

    static native void onCreate(String packageName, boolean tablet);

    static void onIAP_execPayment(String id) {}

    static void launch() { onCreate("com.example.bare", false); }
}
