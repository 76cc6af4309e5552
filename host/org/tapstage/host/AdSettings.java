package org.tapstage.host;

/** Stand-in of the host's ad-settings class: the app's version and the device's unique id. */
public final class AdSettings {
    private AdSettings() {}

    public static String getVersionNo() {
        HostRecord.record("getVersionNo");
        return HostRecord.answer("getVersionNo", "1.0.0");
    }

    public static String getUniqueId() {
        HostRecord.record("getUniqueId");
        return HostRecord.answer("getUniqueId", "stand-in-device");
    }
}
