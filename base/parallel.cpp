#include "base/parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace {

using tteil = std::function<void(std::size_t, std::size_t, std::size_t)>;

// The worker threads: started at the first loop that is split, ended when
// the program ends. A loop is cut into more ranges than there are threads;
// the threads and the caller take the next range until none is left, so a
// thread the system holds back delays the loop by one range at most.
class tarbeiter {
public:
    tarbeiter() : kerne_(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 64)) {}
    ~tarbeiter() {
        {
            const std::lock_guard<std::mutex> l(m_);
            beenden_ = true;
        }
        start_.notify_all();
        for (auto& t : threads_) {
            t.join();
        }
    }
    tarbeiter(const tarbeiter&) = delete;
    tarbeiter& operator=(const tarbeiter&) = delete;

    std::size_t kerne() const { return vorgabe_ > 0 ? vorgabe_ : kerne_; }
    bool frei() const { return !laeuft_.load(); }
    void vorgeben(std::size_t threads) { vorgabe_ = threads; }

    // False (nothing run) when another loop runs or no thread could be made.
    bool ausfuehren(std::size_t teile, std::size_t n, const tteil& teil) {
        bool erwartet = false;
        if (!laeuft_.compare_exchange_strong(erwartet, true)) {
            return false;
        }
        if (!startbereit(std::min(kerne(), teile) - 1)) {
            laeuft_ = false;
            return false;
        }
        {
            const std::lock_guard<std::mutex> l(m_);
            auftrag_ = {&teil, n, teile};
            naechster_ = 0;
            fertig_ = 0;
            offen_ = true;
            ++generation_;
        }
        start_.notify_all();
        bereiche(auftrag_);
        std::unique_lock<std::mutex> l(m_);
        ende_.wait(l, [this] { return fertig_ == auftrag_.teile; });
        offen_ = false;                        // no thread joins this loop any more
        ende_.wait(l, [this] { return beteiligt_ == 0; });
        l.unlock();
        laeuft_ = false;
        return true;
    }

private:
    struct rauftrag {
        const tteil* teil = nullptr;
        std::size_t n = 0;
        std::size_t teile = 1;
    };

    // Takes ranges until none is left.
    void bereiche(const rauftrag& a) {
        for (;;) {
            const std::size_t nummer = naechster_.fetch_add(1);
            if (nummer >= a.teile) {
                return;
            }
            const std::size_t von = a.n * nummer / a.teile;
            const std::size_t bis = a.n * (nummer + 1) / a.teile;
            (*a.teil)(nummer, von, bis);
            if (fertig_.fetch_add(1) + 1 == a.teile) {
                const std::lock_guard<std::mutex> l(m_);
                ende_.notify_all();
            }
        }
    }

    bool startbereit(std::size_t anzahl) {
        try {
            while (threads_.size() < anzahl) {
                threads_.emplace_back([this] { arbeiten(); });
            }
        } catch (const std::system_error&) {
            return false;
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }

    void arbeiten() {
        std::uint64_t gesehen = 0;
        for (;;) {
            rauftrag a;
            {
                std::unique_lock<std::mutex> l(m_);
                start_.wait(l, [&] { return beenden_ || (generation_ != gesehen && offen_); });
                if (beenden_) {
                    return;
                }
                gesehen = generation_;
                a = auftrag_;
                ++beteiligt_;
            }
            bereiche(a);
            const std::lock_guard<std::mutex> l(m_);
            if (--beteiligt_ == 0) {
                ende_.notify_all();
            }
        }
    }

    const std::size_t kerne_;
    std::size_t vorgabe_ = 0;
    std::atomic<bool> laeuft_{false};
    std::mutex m_;
    std::condition_variable start_, ende_;   // a loop to join; a loop done
    std::vector<std::thread> threads_;
    rauftrag auftrag_;
    std::atomic<std::size_t> naechster_{0}, fertig_{0};
    std::size_t beteiligt_ = 0;
    std::uint64_t generation_ = 0;
    bool offen_ = false;
    bool beenden_ = false;
};

tarbeiter arbeiter;

// Ranges per thread: enough that a held-back thread costs little.
constexpr std::size_t bereicheprothread = 4;

}  // namespace

std::size_t parallelteile(std::size_t n, std::size_t mindestens) {
    if (!arbeiter.frei() || arbeiter.kerne() <= 1) {
        return 1;
    }
    const std::size_t teile = n / std::max<std::size_t>(mindestens, 1);
    return std::clamp<std::size_t>(teile, 1, bereicheprothread * arbeiter.kerne());
}

std::size_t parallelbereiche(std::size_t n, std::size_t mindestens, const tteil& teil) {
    const std::size_t teile = parallelteile(n, mindestens);
    if (teile > 1 && arbeiter.ausfuehren(teile, n, teil)) {
        return teile;
    }
    teil(0, 0, n);
    return 1;
}

void parallelvorgeben(std::size_t threads) {
    arbeiter.vorgeben(threads);
}
