package com.Tandrel;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;
import java.util.stream.Collectors;
import java.util.stream.Stream;

/** A Java side with every method. It notes what it is asked, and its store answers from a thread of its own. */
public final class ObjCalls {
    static {
        System.load(System.getProperty("quillora.library"));
    }

    static native void onCreate(String packageName, boolean tablet);
    static native void SetPackageName(String packageName);
    static native String GetUnityAdsID();
    static native String GetAdmobAppID();
    static native String GetAdmobFS();
    static native String GetAdmobReward();
    static native String GetAdmobID();
    static native boolean GetRewardVideoEnabled();
    static native boolean GetInterstitialEnabled();
    static native String[] GetProductID();
    static native void SetProduct(int index, String id, String price, String title);
    static native void onPaymentSuccessJNI();
    static native void onPaymentFailJNI(String error);

    private static final List<String> calls = new ArrayList<>();
    /** Every object that native code was given or gave, to tell whether it still holds one. */
    private static final List<WeakReference<Object>> exchanged = new ArrayList<>();
    private static boolean throwing;
    private static String deviceId;

    // What the game calls.

    static void onGetProducts() throws InterruptedException {
        note("onGetProducts");
        onStoreThread(() -> {
            String[] ids = GetProductID();
            for (int i = 0; i < ids.length; i++)
                SetProduct(i, ids[i], i + ",99 €", "Монеты 🪙");
        });
    }

    static void onIAP_execPayment(int request, String id) throws InterruptedException {
        note("onIAP_execPayment", request, id);
        if (id.equals("sold"))
            onStoreThread(ObjCalls::onPaymentSuccessJNI);
        else if (id.equals("declined"))
            onStoreThread(() -> onPaymentFailJNI("Ödeme başarısız 💳"));
    }

    static void onIAP_purchaseStored(String id) { note("onIAP_purchaseStored", id); }
    static void onADS_Init() { note("onADS_Init"); }
    static void onAdmobInit(int kind, int position, boolean flag) { note("onAdmobInit", kind, position, flag); }
    static void onAdmobShutdown() { note("onAdmobShutdown"); }
    static void onAdmobVisibled(boolean visible) { note("onAdmobVisibled", visible); }
    static void onSleepEnabled(boolean enabled) { note("onSleepEnabled", enabled); }
    static void onCallOpenUrl(String url) { note("onCallOpenUrl", url); }
    static void onSendMail(String address, String body) { note("onSendMail", address, body); }
    static void onCB_Show() { note("onCB_Show"); }
    static void onCB_ShowReward() { note("onCB_ShowReward"); }
    static int onRequestReview() { note("onRequestReview"); return 1; }
    static int onCB_HasCache() { note("onCB_HasCache"); return 1; }
    static int onCB_HasReward() { note("onCB_HasReward"); return 1; }
    static int onCB_RewardStatus() { note("onCB_RewardStatus"); return 2; }

    static String getUniquePsuedoID() {
        note("getUniquePsuedoID");
        return deviceId == null ? null : watched(new String(deviceId));
    }

    // What the tests call.

    static void reset() {
        calls.clear();
        exchanged.clear();
        throwing = false;
        deviceId = "gerät-📱";
    }

    static void launch() { onCreate("com.example.quillora", true); }
    static void startThrowing() { throwing = true; }
    static void forgetDeviceId() { deviceId = null; }

    static void reportNulls() {
        onCreate(null, false);
        SetPackageName(null);
        SetProduct(0, null, null, null);
        SetProduct(0, "blank", null, null);
        onPaymentFailJNI(null);
    }

    static void reportLongTexts() {
        SetPackageName("p".repeat(100_000));
        SetProduct(0, "long", "é".repeat(200), "🪙".repeat(100));
        onPaymentFailJNI("x" + "€".repeat(1000));
    }

    /** Characters beyond ASCII show as Java holds them, so that a wrong conversion can't be undone on the way back. */
    static String calls() {
        return String.join(" ", calls).chars()
            .mapToObj(c -> c < 128 ? Character.toString(c) : String.format("<%x>", c))
            .collect(Collectors.joining());
    }

    static String settings() {
        return String.join(" ", GetUnityAdsID(), GetAdmobAppID(), GetAdmobFS(), GetAdmobReward(), GetAdmobID(),
            GetRewardVideoEnabled() + " " + GetInterstitialEnabled());
    }

    static String productIds() { return String.join(" ", GetProductID()); }

    static String objectsStillHeld() {
        System.gc();
        return exchanged.stream().filter(reference -> reference.get() != null).count() + " of " + exchanged.size();
    }

    private static void note(String method, Object... arguments) {
        Stream.of(arguments).filter(String.class::isInstance).forEach(ObjCalls::watched);
        calls.add(Stream.of(arguments).map(String::valueOf).collect(Collectors.joining(",", method + "(", ")")));
        if (throwing)
            throw watched(new IllegalStateException("out of order"));
    }

    private static <T> T watched(T object) {
        exchanged.add(new WeakReference<>(object));
        return object;
    }

    /** Waits for the thread, which would never end if the bridge called Java with its lock held. */
    private static void onStoreThread(Runnable work) throws InterruptedException {
        Thread thread = new Thread(work);
        thread.start();
        thread.join();
    }
}
