# Looks for a JDK, which is optional. The headers and the JVM are taken from the same one as the compiler.

find_package(Java QUIET COMPONENTS Development)
if(Java_FOUND)
    file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
    cmake_path(GET javac PARENT_PATH jdk_bin)
    cmake_path(GET jdk_bin PARENT_PATH JAVA_HOME)
    find_package(JNI QUIET COMPONENTS JVM)
endif()
