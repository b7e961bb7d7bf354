// Work split over threads: every index handled once by contiguous slices of
// the asked minimum, whatever the count of threads, and a slice's exception
// raised again once every slice is done; calls from within a slice, from
// two threads at once and from a forked child, with the threads kept; tasks
// run at once, some waiting for the work of the first to come.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "essais/FilsProcessusEssai.h"
#include "foundation/noyau/CalculParallele.h"
#include "foundation/noyau/Sanitiseurs.h"

namespace tessaron {
namespace {

TEST(CalculParallele, ChaqueIndexUneFoisParTranchesContigues) {
  EXPECT_GE(NombreProcesseursUtilisables(), 1u);
  struct TCas {
    size_t Nombre, Minimum, FilsMax;
  };
  const TCas LCas[] = {{0, 1, 0},      {1, 1, 0},         {7, 100, 0}, {1000, 1, 0},
                       {1000, 300, 0}, {100000, 1024, 3}, {5, 1, 2}};
  for (const TCas& c : LCas) {
    std::vector<std::atomic<int>> LVus(c.Nombre);
    std::atomic<size_t> LTranches{0};
    std::atomic<bool> LTropPetite{false};
    PourTranches(
        c.Nombre, c.Minimum,
        [&](size_t d, size_t f) {
          ++LTranches;
          if (f - d < c.Minimum && f - d != c.Nombre) LTropPetite = true;
          for (size_t k = d; k < f; ++k) ++LVus[k];
        },
        c.FilsMax);
    for (size_t k = 0; k < c.Nombre; ++k) ASSERT_EQ(LVus[k], 1) << c.Nombre << " " << k;
    EXPECT_FALSE(LTropPetite) << c.Nombre;
    EXPECT_LE(LTranches, c.FilsMax ? c.FilsMax : NombreProcesseursUtilisables()) << c.Nombre;
    EXPECT_EQ(LTranches == 0, c.Nombre == 0) << c.Nombre;
  }
}

TEST(CalculParallele, ExceptionDUneTrancheRelanceeALaFin) {
  std::atomic<size_t> LFaits{0};
  auto Lancer = [&] {
    PourTranches(4, 1, [&](size_t d, size_t f) {
      if (d == 0) throw std::runtime_error("tranche");
      LFaits += f - d;
    });
  };
  EXPECT_THROW(Lancer(), std::runtime_error);
  // The other slices ran to their end all the same; the first is [0, 4 / threads).
  const size_t LFils = std::min<size_t>(4, NombreProcesseursUtilisables());
  EXPECT_EQ(LFaits, 4 - 4 / LFils);
}

// Every index of a call once, its slices' count as asked.
bool ToutUneFois(size_t ANombre) {
  std::vector<std::atomic<int>> LVus(ANombre);
  PourTranches(ANombre, 1, [&](size_t d, size_t f) {
    for (size_t k = d; k < f; ++k) ++LVus[k];
  });
  return std::all_of(LVus.begin(), LVus.end(), [](const std::atomic<int>& v) { return v == 1; });
}

// The kept threads serve one call at a time: a call from a slice, or from
// another thread meanwhile, is served all the same, many times over.
TEST(CalculParallele, AppelsImbriquesEtSimultanes) {
  for (int r = 0; r < 5; ++r) {
    std::atomic<int> LImbriquesFaux{0};
    PourTranches(64, 1, [&](size_t, size_t) {
      if (!ToutUneFois(1000)) ++LImbriquesFaux;
    });
    EXPECT_EQ(LImbriquesFaux, 0);
    bool LAutre = false;
    std::thread t([&] { LAutre = ToutUneFois(5000); });
    EXPECT_TRUE(ToutUneFois(5000));
    t.join();
    EXPECT_TRUE(LAutre);
  }
}

// Tasks of calls of every size in turn (the kept threads woken by those
// woken before them, some left asleep), each run once; tasks that wait for a
// piece of work that the first of them to come does, whichever that is.
TEST(CalculParallele, TachesAttendantUnTravailCommun) {
  const size_t LProcesseurs = NombreProcesseursUtilisables();
  const size_t LNombres[] = {1, 2, 3, LProcesseurs, 2 * LProcesseurs + 1, 5, 64, 2};
  for (int r = 0; r < 20; ++r) {
    for (const size_t n : LNombres) {
      std::vector<std::atomic<int>> LVues(n);
      // 0 not begun, 1 being done, 2 done.
      std::atomic<int> LCommun{0};
      std::atomic<int> LFaitsCommun{0}, LAvantCommun{0};
      PourTaches(n, [&](size_t k) {
        ++LVues[k];
        int LAttendu = 0;
        if (LCommun.compare_exchange_strong(LAttendu, 1)) {
          ++LFaitsCommun;
          LCommun = 2;
          LCommun.notify_all();
        } else {
          for (int m; (m = LCommun.load()) != 2;) LCommun.wait(m);
        }
        if (LCommun != 2) ++LAvantCommun;
      });
      for (size_t k = 0; k < n; ++k) ASSERT_EQ(LVues[k], 1) << n << " " << k;
      ASSERT_EQ(LFaitsCommun, 1) << n;
      ASSERT_EQ(LAvantCommun, 0) << n;
    }
  }
  // A task's exception, raised once all are done; a call from a task.
  std::atomic<int> LFaites{0};
  EXPECT_THROW(PourTaches(8,
                          [&](size_t k) {
                            if (k == 3) throw std::runtime_error("tache");
                            if (ToutUneFois(2000)) ++LFaites;
                          }),
               std::runtime_error);
  EXPECT_EQ(LFaites, 7);
}

// A child forked after the threads were kept has none of them: its calls
// are served by threads of its own.
TEST(CalculParallele, UnEnfantForkeApresLesAppels) {
  if (TS_TSAN)
    GTEST_SKIP() << "ThreadSanitizer starts no thread in a child forked from a threaded parent";
  ASSERT_TRUE(ToutUneFois(1000));
  const pid_t p = ::fork();
  ASSERT_GE(p, 0);
  if (p == 0) {
    ::alarm(20);
    ::_exit(ToutUneFois(1000) && ToutUneFois(1000) ? 0 : 1);
  }
  int LStatut = 0;
  ASSERT_EQ(::waitpid(p, &LStatut, 0), p);
  EXPECT_TRUE(WIFEXITED(LStatut) && WEXITSTATUS(LStatut) == 0) << LStatut;
}

}  // namespace
}  // namespace tessaron

namespace tessaron {
namespace calcul_parallele_fils {

// The pool's threads are bounded by the usable processors whatever the
// calls ask, and none is left once the pool is stopped; a later call starts
// them again.
TEST(CalculParallele, FilsBornesEtArretes) {
  ArreterFilsCalcul();
  const size_t LAvant = essai::NombreFilsProcessus();
  ASSERT_GT(LAvant, 0u);
  const size_t LMax = LAvant + NombreProcesseursUtilisables() - 1;
  for (const size_t n : {size_t(2), size_t(64), 4 * NombreProcesseursUtilisables()}) {
    std::atomic<size_t> LPlusHaut{0};
    PourTaches(n, [&](size_t) {
      const size_t c = essai::NombreFilsProcessus();
      for (size_t v = LPlusHaut; c > v && !LPlusHaut.compare_exchange_weak(v, c);) {
      }
    });
    EXPECT_LE(LPlusHaut.load(), LMax) << n;
    EXPECT_LE(essai::NombreFilsProcessus(), LMax) << n;
  }
  ArreterFilsCalcul();
  EXPECT_EQ(essai::NombreFilsProcessus(), LAvant);
  EXPECT_TRUE(ToutUneFois(1000));
  ArreterFilsCalcul();
  EXPECT_EQ(essai::NombreFilsProcessus(), LAvant);
}

}  // namespace calcul_parallele_fils
}  // namespace tessaron
