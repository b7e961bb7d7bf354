// Block allocators.
#include "database/AllocateurObjets.h"

#include <cstdlib>
#include <new>
#include <thread>

#include "foundation/noyau/MemoireGrande.h"
#include "foundation/noyau/Sanitiseurs.h"

#if TS_ASAN
#include <sanitizer/asan_interface.h>
#define TS_EMPOISONNER(p, n) __asan_poison_memory_region((p), (n))
#define TS_DEEMPOISONNER(p, n) __asan_unpoison_memory_region((p), (n))
#else
#define TS_EMPOISONNER(p, n) ((void)(p), (void)(n))
#define TS_DEEMPOISONNER(p, n) ((void)(p), (void)(n))
#endif

namespace tessaron {

// Header at the start of each block's own memory. Blocks chain from the newest back to the oldest,
// so Clear and PourChaqueElement need no separate list.
struct TAllocateurParBloc::TBloc {
  TBloc* Precedent;
  int32_t NbElements;
  unsigned char* Premier;
  size_t Taille;  // bytes allocated, header included
};

namespace {
// Rounds v up to a multiple of a by division, so a need not be a power of two: 20 with 16 gives 35
// / 16 * 16 = 32, and 32 stays 32.
size_t Arrondir(size_t v, size_t a) {
  return (v + a - 1) / a * a;
}
}  // namespace

TAllocateurParBloc::TAllocateurParBloc(size_t ATailleElement, int32_t ANbPremierBloc,
                                       size_t AAlignement)
    : FAlignement(AAlignement < alignof(uintptr_t) ? alignof(uintptr_t) : AAlignement),
      FNbPremierBloc(ANbPremierBloc < 1 ? 1 : ANbPremierBloc),
      FNbElementsProchaineAlloc(FNbPremierBloc) {
  // The header word is padded to the alignment so that the element behind it stays aligned. With
  // 8-byte words, alignment 16 and elements of 20 bytes, FDecalage is 16 and a slot takes 16 + 32
  // = 48 bytes.
  FDecalage = Arrondir(sizeof(uintptr_t), FAlignement);
  FTailleBloc = FDecalage + Arrondir(ATailleElement ? ATailleElement : 1, FAlignement);
}

TAllocateurParBloc::~TAllocateurParBloc() {
  Clear();
}

// Recycled elements are used first, the last one freed leading. The header word of a free element
// holds the address of the next, and zero ends the list.
void* TAllocateurParBloc::Allouer() {
  unsigned char* LElement;
  if (FAddrRecyclage) {
    LElement = FAddrRecyclage;
    FAddrRecyclage = reinterpret_cast<unsigned char*>(*Entete(LElement));
  } else {
    // NouveauBloc sets both the free address and the count, and a block has at least one slot, so
    // the lines below need no further test.
    if (FNbElemsAvantNouvelleAlloc == 0) NouveauBloc(false);
    LElement = FAddrElementLibre;
    FAddrElementLibre += FTailleBloc;
    --FNbElemsAvantNouvelleAlloc;
  }
  *Entete(LElement) = CMarqueAlloue;
  // Freed elements are out of bounds for the address sanitizer.
  TS_DEEMPOISONNER(LElement, FTailleBloc - FDecalage);
  ++FNbElemsAlloues;
  return LElement;
}

void TAllocateurParBloc::NouveauBloc(bool APeupler) {
  const size_t n = static_cast<size_t>(FNbElementsProchaineAlloc);
  const size_t LEntete = Arrondir(sizeof(TBloc), FAlignement);
  const size_t LTaille = LEntete + n * FTailleBloc;
  // A large block (a table read whole) takes huge pages: filling it
  // then costs a few page faults, not one per 4 KB.
  const bool LGrand = LTaille >= KTailleMemoireGrande && FAlignement <= KTailleMemoireGrande;
  // No field changes before the memory is obtained: an exception here leaves the allocator as it
  // was.
  void* LMemoire = LGrand ? AllouerMemoireGrande(LTaille)
                          : ::operator new(LTaille, std::align_val_t(FAlignement));
  if (LGrand && APeupler) PeuplerMemoireGrande(LMemoire, LTaille);
  auto* b = static_cast<TBloc*>(LMemoire);
  // Clear works out from this size which of the two routines must free the block.
  b->Taille = LTaille;
  b->Precedent = FDernierBloc;
  b->NbElements = FNbElementsProchaineAlloc;
  // Points at the first element, past its header word, so steps of FTailleBloc go from element to
  // element.
  b->Premier = static_cast<unsigned char*>(LMemoire) + LEntete + FDecalage;
  FDernierBloc = b;
  FAddrElementLibre = b->Premier;
  FNbElemsAvantNouvelleAlloc = FNbElementsProchaineAlloc;
  // A first block of 10 is followed by 16, 25, then 38. The sum is made in 64 bits because a large
  // first count could overflow 32, and the result is capped at 2^20.
  int64_t LSuivant = int64_t(FNbElementsProchaineAlloc) + FNbElementsProchaineAlloc / 2 + 1;
  FNbElementsProchaineAlloc = LSuivant > (1 << 20) ? (1 << 20) : int32_t(LSuivant);
}

void TAllocateurParBloc::Prevoir(int32_t ANombre) {
  // Counts only unused slots of the current block, not recycled elements. Asked for 1000 with 40
  // slots left, 960 are missing: the next block is planned for at least 960, but Allouer takes it
  // only after those 40.
  const int32_t LManque = ANombre - FNbElemsAvantNouvelleAlloc;
  if (LManque > FNbElementsProchaineAlloc)
    FNbElementsProchaineAlloc = LManque > (1 << 20) ? (1 << 20) : LManque;
  // The elements will fill the next block: taken now, with its pages
  // faulted in on several threads. Taken only once the current block is
  // used up, none of whose slots may be left behind.
  if (LManque > 0 && FNbElemsAvantNouvelleAlloc == 0) NouveauBloc(true);
}

void TAllocateurParBloc::Liberer(void* AElement) {
  if (!AElement) return;
  *Entete(AElement) = reinterpret_cast<uintptr_t>(FAddrRecyclage);
  FAddrRecyclage = static_cast<unsigned char*>(AElement);
  // The header word stays readable, since Allouer follows it as a link and PourChaqueElement tests
  // it.
  TS_EMPOISONNER(AElement, FTailleBloc - FDecalage);
  --FNbElemsAlloues;
}

void TAllocateurParBloc::PourChaqueElement(void (*AVisiteur)(void*, void*), void* AContexte) {
  for (TBloc* b = FDernierBloc; b; b = b->Precedent) {
    // In the current block, slots from FAddrElementLibre on were never handed out and their
    // headers hold nothing yet. Older blocks are walked whole, because a new block is made only
    // once the previous one is used up. The marker 1 cannot be mistaken for a link, which is zero
    // or a word-aligned address.
    unsigned char* LFin =
        b == FDernierBloc ? FAddrElementLibre : b->Premier + size_t(b->NbElements) * FTailleBloc;
    for (unsigned char* p = b->Premier; p < LFin; p += FTailleBloc)
      if (*Entete(p) == CMarqueAlloue) AVisiteur(p, AContexte);
  }
}

void TAllocateurParBloc::Clear() {
  while (FDernierBloc) {
    TBloc* b = FDernierBloc;
    FDernierBloc = b->Precedent;
    const size_t LEntete = Arrondir(sizeof(TBloc), FAlignement);
    // Freed elements are still poisoned; the mark is lifted before the memory goes back, or its
    // next user would trip over it.
    TS_DEEMPOISONNER(reinterpret_cast<unsigned char*>(b) + LEntete,
                     size_t(b->NbElements) * FTailleBloc);
    // Must remain the same test as in NouveauBloc, or a block would be released by the wrong
    // routine.
    if (b->Taille >= KTailleMemoireGrande && FAlignement <= KTailleMemoireGrande)
      LibererMemoireGrande(b, b->Taille);
    else
      ::operator delete(static_cast<void*>(b), std::align_val_t(FAlignement));
  }
  FNbElemsAlloues = 0;
  FNbElementsProchaineAlloc = FNbPremierBloc;
  FNbElemsAvantNouvelleAlloc = 0;
  FAddrRecyclage = nullptr;
  FAddrElementLibre = nullptr;
}

// The layout goes along with the blocks because the walk and Clear compute every address from it.
// ACible's own fields are overwritten without freeing anything. This allocator keeps its layout
// and can hand out elements again at once.
void TAllocateurParBloc::Ceder(TAllocateurParBloc& ACible) {
  ACible.FTailleBloc = FTailleBloc;
  ACible.FDecalage = FDecalage;
  ACible.FAlignement = FAlignement;
  ACible.FNbPremierBloc = FNbPremierBloc;
  ACible.FNbElementsProchaineAlloc = FNbElementsProchaineAlloc;
  ACible.FDernierBloc = FDernierBloc;
  ACible.FNbElemsAlloues = FNbElemsAlloues;
  ACible.FNbElemsAvantNouvelleAlloc = FNbElemsAvantNouvelleAlloc;
  ACible.FAddrRecyclage = FAddrRecyclage;
  ACible.FAddrElementLibre = FAddrElementLibre;
  FDernierBloc = nullptr;
  FNbElemsAlloues = 0;
  FNbElementsProchaineAlloc = FNbPremierBloc;
  FNbElemsAvantNouvelleAlloc = 0;
  FAddrRecyclage = nullptr;
  FAddrElementLibre = nullptr;
}

// The blocks given away by ClearEnArrierePlan and the thread that frees them.
struct TAllocateurObjets::TLiberation {
  std::thread Fil;
  ~TLiberation() {
    // Destroying a std::thread that is still joinable ends the program. The test covers a thread
    // that could not be started.
    if (Fil.joinable()) Fil.join();
  }
};

TAllocateurObjets::TAllocateurObjets(size_t ATaille, size_t AAlignement, int32_t ANbPremierBloc,
                                     TConstructeur AConstruire, TDestructeur ADetruire)
    : FAllocateur(ATaille, ANbPremierBloc, AAlignement),
      FConstruire(AConstruire),
      FDetruire(ADetruire) {}

TAllocateurObjets::~TAllocateurObjets() {
  // Waits for the background release first, so FDetruire does not run on that thread and in Clear
  // at the same time.
  FLiberation.reset();
  Clear();
}

void TAllocateurObjets::ClearEnArrierePlan() {
  // Joins the thread of an earlier call, which leaves at most one per allocator; this call blocks
  // until it is done.
  FLiberation.reset();
  if (FAllocateur.NbElemsAlloues() == 0) {
    FAllocateur.Clear();
    return;
  }
  // A twin of this allocator takes the blocks; the thread owns it.
  auto LBlocs = std::make_unique<TAllocateurObjets>(0, 1, 1, FConstruire, FDetruire);
  FAllocateur.Ceder(LBlocs->FAllocateur);
  auto LLiberation = std::make_unique<TLiberation>();
  try {
    // The thread gets a bare pointer while LBlocs still owns the twin, and ownership is dropped
    // only once the thread exists. If starting it throws, LBlocs still holds the twin and frees it
    // in the handler. Deleting the twin runs its Clear, which destroys the objects and then the
    // blocks.
    LLiberation->Fil = std::thread([b = LBlocs.get()] { delete b; });
    LBlocs.release();
  } catch (...) {
    // No thread to be had: freed here.
    LBlocs.reset();
    return;
  }
  FLiberation = std::move(LLiberation);
}

void TAllocateurObjets::Clear() {
  if (FAllocateur.NbElemsAlloues() > 0) {
    // A lambda without captures converts to the plain function pointer expected, so this travels
    // as the context. Elements are not given back one by one, as their blocks go right after.
    FAllocateur.PourChaqueElement(
        [](void* e, void* c) { static_cast<TAllocateurObjets*>(c)->FDetruire(e); }, this);
  }
  FAllocateur.Clear();
}

}  // namespace tessaron
