// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace basic {

/// Base that gives the type T one process-wide instance pointer: whoever creates the instance
/// installs it with setInstance, everyone else reads it with instance(). The base neither
/// creates nor deletes the instance; destroying the installed instance uninstalls it, so the
/// pointer never dangles.
template <typename T> class Singleton
{
public:
    /// The installed instance, or null when none is installed.
    static T* instance() { return static_cast<T*>(s_instance); }
    /// Installs the instance (null uninstalls); the caller keeps ownership.
    static void setInstance(T* instance) { s_instance = instance; }

protected:
    Singleton() = default;
    ~Singleton()
    {
        if (s_instance == this)
            s_instance = nullptr;
    }
    Singleton(const Singleton&) = default;
    Singleton& operator=(const Singleton&) = default;

private:
    static inline Singleton* s_instance = nullptr;
};

} // namespace basic
