package org.tapstage.host;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * What the stand-in host was asked, and what it has been told to answer.
 * Every call is recorded as "method(arg|arg|...)" in call order.
 */
public final class HostRecord {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> answers = new HashMap<>();
    private static final Set<String> throwing = new HashSet<>();

    private HostRecord() {}

    static synchronized void record(String method, Object... args) {
        StringBuilder line = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; i++) {
            if (i > 0) {
                line.append('|');
            }
            line.append(args[i]);
        }
        calls.add(line.append(')').toString());
        if (throwing.contains(method)) {
            throw new IllegalStateException("host told to fail in " + method);
        }
    }

    static synchronized String answer(String method, String fallback) {
        return answers.containsKey(method) ? answers.get(method) : fallback;
    }

    /** The recorded calls, one a line, oldest first. */
    public static synchronized String calls() {
        return String.join("\n", calls);
    }

    /** Forgets the calls, the answers and the failures. */
    public static synchronized void clear() {
        calls.clear();
        answers.clear();
        throwing.clear();
    }

    /** What `method` returns from now on, as text (parsed for int and boolean results; null for a null string). */
    public static synchronized void setAnswer(String method, String value) {
        answers.put(method, value);
    }

    /** Makes `method` throw after recording its call. */
    public static synchronized void setThrowing(String method) {
        throwing.add(method);
    }
}
