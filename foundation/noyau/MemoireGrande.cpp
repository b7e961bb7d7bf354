// Large blocks: mapped and aligned on a huge page, marked for huge pages;
// smaller ones from the heap.
#include "foundation/noyau/MemoireGrande.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "foundation/noyau/CalculParallele.h"

namespace tessaron {

namespace {

constexpr size_t KAlignementPetit = 64;

size_t ArrondirPage(size_t ATaille) {
  return (ATaille + KTailleMemoireGrande - 1) & ~(KTailleMemoireGrande - 1);
}

}  // namespace

void* AllouerMemoireGrande(size_t ATaille) {
  if (ATaille == 0) ATaille = 1;
  if (ATaille < KTailleMemoireGrande) {
    const size_t LTaille = (ATaille + KAlignementPetit - 1) & ~(KAlignementPetit - 1);
    void* p = std::aligned_alloc(KAlignementPetit, LTaille);
    if (!p) throw std::bad_alloc();
    // calloc has no aligned form.
    std::memset(p, 0, LTaille);
    return p;
  }
  if (ATaille > SIZE_MAX - 2 * KTailleMemoireGrande) throw std::bad_alloc();
  const size_t LTaille = ArrondirPage(ATaille);
  // One huge page more, so that an aligned start lies inside; the margins
  // are given back.
  const size_t LMappe = LTaille + KTailleMemoireGrande;
  void* m = ::mmap(nullptr, LMappe, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED) throw std::bad_alloc();
  const auto LDebutMappe = reinterpret_cast<uintptr_t>(m);
  const uintptr_t LDebut =
      (LDebutMappe + KTailleMemoireGrande - 1) & ~uintptr_t(KTailleMemoireGrande - 1);
  if (LDebut > LDebutMappe) ::munmap(m, LDebut - LDebutMappe);
  const uintptr_t LFin = LDebut + LTaille;
  const uintptr_t LFinMappe = LDebutMappe + LMappe;
  if (LFinMappe > LFin) ::munmap(reinterpret_cast<void*>(LFin), LFinMappe - LFin);
  // Only a hint: refused where the kernel has no huge pages.
  ::madvise(reinterpret_cast<void*>(LDebut), LTaille, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(LDebut);
}

void PeuplerMemoireGrande(void* AMemoire, size_t ATaille) {
  constexpr size_t KPageOrdinaire = 4096;
  if (!AMemoire || ATaille < 2 * KTailleMemoireGrande) return;
  // A zero written where there is one: one store per ordinary page, which
  // faults in the huge page that holds it, or that page alone.
  auto* LOctets = static_cast<volatile unsigned char*>(AMemoire);
  const size_t LPages = (ATaille + KTailleMemoireGrande - 1) / KTailleMemoireGrande;
  auto Peupler = [&](size_t ADebut, size_t AFin) {
    const size_t LFin = std::min(ATaille, AFin * KTailleMemoireGrande);
    for (size_t o = ADebut * KTailleMemoireGrande; o < LFin; o += KPageOrdinaire) LOctets[o] = 0;
  };
  try {
    PourTranches(LPages, 1, Peupler);
  } catch (...) {
    // Only a help (no thread to be had): the filling faults the rest in.
  }
}

void EffacerMemoireGrande(void* AMemoire, size_t ATaille) {
  if (!AMemoire || ATaille == 0) return;
  auto* LOctets = static_cast<unsigned char*>(AMemoire);
  auto Effacer = [&](size_t ADebut, size_t AFin) {
    const size_t LFin = std::min(ATaille, AFin * KTailleMemoireGrande);
    std::memset(LOctets + ADebut * KTailleMemoireGrande, 0, LFin - ADebut * KTailleMemoireGrande);
  };
  const size_t LPages = (ATaille + KTailleMemoireGrande - 1) / KTailleMemoireGrande;
  if (LPages < 2) {
    std::memset(LOctets, 0, ATaille);
    return;
  }
  try {
    PourTranches(LPages, 1, Effacer);
  } catch (...) {
    // No thread to be had: zeroed here, whatever slices ran.
    std::memset(LOctets, 0, ATaille);
  }
}

void ConseillerPagesGrandes(void* AMemoire, size_t ATaille) noexcept {
  if (!AMemoire || ATaille < KTailleMemoireGrande) return;
  const auto LAdresse = reinterpret_cast<uintptr_t>(AMemoire);
  const uintptr_t LDebut =
      (LAdresse + KTailleMemoireGrande - 1) & ~uintptr_t(KTailleMemoireGrande - 1);
  const uintptr_t LFin = (LAdresse + ATaille) & ~uintptr_t(KTailleMemoireGrande - 1);
  if (LFin > LDebut) ::madvise(reinterpret_cast<void*>(LDebut), LFin - LDebut, MADV_HUGEPAGE);
}

void LibererMemoireGrande(void* AMemoire, size_t ATaille) noexcept {
  if (!AMemoire) return;
  if (ATaille < KTailleMemoireGrande) {
    std::free(AMemoire);
    return;
  }
  ::munmap(AMemoire, ArrondirPage(ATaille));
}

}  // namespace tessaron
