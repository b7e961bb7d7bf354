// The remote-launch singleton at the process's exit: the finalisation list
// frees it after the statics' destructors have run.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "service/application/LigneDeCommande.h"
#include "service/update/LancementADistance.h"

namespace tessaron {
namespace {

TEST(LancementADistanceSortie, UnProcessusQuiLaLuSeTermineProprement) {
  const pid_t p = ::fork();
  ASSERT_GE(p, 0);
  if (p == 0) {
    TLigneDeCommande::DefinirParametres(
        {u"/tmp/copie/Tessaron", u"-CopieLocale", u"-ExeOriginal", u"/mnt/partage/Tessaron"});
    TSingletonLancementADistance::Finaliser();
    const bool LDistant =
        TSingletonLancementADistance::EstInitialementLanceSurDisqueDistant() &&
        TSingletonLancementADistance::ExeOriginalDistant() == u"/mnt/partage/Tessaron";
    std::exit(LDistant ? 0 : 3);
  }
  int LStatut = 0;
  ASSERT_EQ(::waitpid(p, &LStatut, 0), p);
  ASSERT_TRUE(WIFEXITED(LStatut)) << "signal " << (WIFSIGNALED(LStatut) ? WTERMSIG(LStatut) : 0);
  EXPECT_EQ(WEXITSTATUS(LStatut), 0);
}

}  // namespace
}  // namespace tessaron
