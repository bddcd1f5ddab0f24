// What libquillora.so offers to Java: its loading, and the native methods of com.Tandrel.ObjCalls.

#include "core/AppConfig.h"
#include "platform/CoinPacks.h"
#include "platform/ObjCalls.h"
#include "platform/jni/Jni.h"
#include "platform/jni/JniClass.h"

using jni::fromUtf8;
using jni::toUtf8;

namespace {

constexpr const char* kClassName = "com/Tandrel/ObjCalls";

} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    // The app's settings are not read here: beside the library there is no such file on a phone. Whoever reads them
    // first, the game at its launch or the port before, serves Java's ad-id getters too.
    JNIEnv* env = jni::attach(vm);
    if (!env)
        return JNI_ERR;
    // Only here is the class sure to be found: a thread attached later doesn't see the app's class loader.
    const jni::LocalFrame frame(env);
    const jclass javaClass = env->FindClass(kClassName);
    if (jni::caught(env, "class loader"))
        return JNI_ERR;
    ObjCalls::connect(std::make_shared<JniClass>(env, javaClass));
    return jni::kVersion;
}

JNIEXPORT void JNICALL Java_com_Tandrel_ObjCalls_onCreate(JNIEnv* env, jclass, jstring packageName, jboolean tablet) {
    ObjCalls::onCreate(toUtf8(env, packageName), tablet);
}

JNIEXPORT void JNICALL Java_com_Tandrel_ObjCalls_SetPackageName(JNIEnv* env, jclass, jstring packageName) {
    ObjCalls::SetPackageName(toUtf8(env, packageName));
}

JNIEXPORT jstring JNICALL Java_com_Tandrel_ObjCalls_GetUnityAdsID(JNIEnv* env, jclass) {
    return fromUtf8(env, AppConfig::adIds().videoGameId);
}

JNIEXPORT jstring JNICALL Java_com_Tandrel_ObjCalls_GetAdmobAppID(JNIEnv* env, jclass) {
    return fromUtf8(env, AppConfig::adIds().appId);
}

JNIEXPORT jstring JNICALL Java_com_Tandrel_ObjCalls_GetAdmobFS(JNIEnv* env, jclass) {
    return fromUtf8(env, AppConfig::adIds().interstitialId);
}

JNIEXPORT jstring JNICALL Java_com_Tandrel_ObjCalls_GetAdmobReward(JNIEnv* env, jclass) {
    return fromUtf8(env, AppConfig::adIds().rewardedVideoId);
}

JNIEXPORT jstring JNICALL Java_com_Tandrel_ObjCalls_GetAdmobID(JNIEnv* env, jclass) {
    return fromUtf8(env, AppConfig::adIds().bannerId);
}

JNIEXPORT jboolean JNICALL Java_com_Tandrel_ObjCalls_GetRewardVideoEnabled(JNIEnv*, jclass) {
    return JNI_TRUE;
}

JNIEXPORT jboolean JNICALL Java_com_Tandrel_ObjCalls_GetInterstitialEnabled(JNIEnv*, jclass) {
    return JNI_TRUE;
}

JNIEXPORT jobjectArray JNICALL Java_com_Tandrel_ObjCalls_GetProductID(JNIEnv* env, jclass) {
    const jobjectArray ids = env->NewObjectArray(kCoinPacks.size(), env->FindClass("java/lang/String"), nullptr);
    for (jsize i = 0; ids && i < std::ssize(kCoinPacks); ++i) {
        const jni::LocalFrame frame(env);
        env->SetObjectArrayElement(ids, i, fromUtf8(env, kCoinPacks[i].productId));
    }
    return ids;
}

JNIEXPORT void JNICALL Java_com_Tandrel_ObjCalls_SetProduct(JNIEnv* env, jclass, jint /*index*/, jstring id,
                                                            jstring price, jstring title) {
    if (id)
        ObjCalls::SetProduct({.id = toUtf8(env, id), .price = toUtf8(env, price), .title = toUtf8(env, title)});
}

JNIEXPORT void JNICALL Java_com_Tandrel_ObjCalls_onPaymentSuccessJNI(JNIEnv*, jclass) {
    ObjCalls::onPaymentSuccess();
}

JNIEXPORT void JNICALL Java_com_Tandrel_ObjCalls_onPaymentFailJNI(JNIEnv* env, jclass, jstring error) {
    ObjCalls::onPaymentFail(toUtf8(env, error));
}

} // extern "C"
