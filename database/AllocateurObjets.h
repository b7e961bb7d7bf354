// Block allocators: fixed-size elements carved out of memory blocks with a
// recycle list, so that the articles, backups and scratch records of a table
// cost no general heap allocation in the steady state.
//
// TAllocateurParBloc hands out raw elements; a block holds a growing number of
// them (count, then count + count div 2 + 1 ...). TAllocateurObjets builds and
// destroys objects in them through two routines, and can destroy every object
// still handed out (Clear). Neither is thread-safe: a table is used by one
// thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace tessaron {

class TAllocateurParBloc {
 public:
  TAllocateurParBloc(size_t ATailleElement, int32_t ANbPremierBloc,
                     size_t AAlignement = alignof(std::max_align_t));
  ~TAllocateurParBloc();
  TAllocateurParBloc(const TAllocateurParBloc&) = delete;
  TAllocateurParBloc& operator=(const TAllocateurParBloc&) = delete;

  // An element: the head of the recycle list, else the next element of the
  // current block, else the first of a new block.
  void* Allouer();
  // Gives an element back to the recycle list.
  void Liberer(void* AElement);
  // Frees every block (objects in them are not destroyed).
  void Clear();
  // Gives every block and element, and their layout, to ACible, which holds
  // none; this one is left empty as by Clear.
  void Ceder(TAllocateurParBloc& ACible);
  int32_t NbElemsAlloues() const { return FNbElemsAlloues; }
  // ANombre elements are about to be handed out: the next block, when one
  // is needed, holds them all (at most 2^20). Once the current block is used
  // up, that block is taken at once, a large one faulted in beforehand.
  void Prevoir(int32_t ANombre);

  // Calls AVisiteur(element, contexte) for every element handed out and not
  // given back.
  void PourChaqueElement(void (*AVisiteur)(void* AElement, void* AContexte), void* AContexte);

 private:
  struct TBloc;
  // Makes a block of FNbElementsProchaineAlloc elements the current one; a
  // large one faulted in on several threads with APeupler.
  void NouveauBloc(bool APeupler);
  // Every element is preceded by one word: a marker while it is handed out,
  // the next free element while it is on the recycle list.
  static constexpr uintptr_t CMarqueAlloue = 1;
  uintptr_t* Entete(void* AElement) const {
    return reinterpret_cast<uintptr_t*>(static_cast<unsigned char*>(AElement) - FDecalage);
  }

  TBloc* FDernierBloc = nullptr;
  int32_t FNbElemsAlloues = 0;
  size_t FTailleBloc;  // element slot size, header included
  size_t FDecalage;    // header size
  size_t FAlignement;
  int32_t FNbPremierBloc;
  int32_t FNbElementsProchaineAlloc;
  int32_t FNbElemsAvantNouvelleAlloc = 0;
  unsigned char* FAddrRecyclage = nullptr;     // first free element
  unsigned char* FAddrElementLibre = nullptr;  // next never used slot of the current block
};

// Objects built in place in block elements.
class TAllocateurObjets {
 public:
  using TConstructeur = void (*)(void* AElement);
  using TDestructeur = void (*)(void* AObjet);

  TAllocateurObjets(size_t ATaille, size_t AAlignement, int32_t ANbPremierBloc,
                    TConstructeur AConstruire, TDestructeur ADetruire);
  ~TAllocateurObjets();
  TAllocateurObjets(const TAllocateurObjets&) = delete;
  TAllocateurObjets& operator=(const TAllocateurObjets&) = delete;

  void* AllouerObjet() {
    void* p = FAllocateur.Allouer();
    try {
      FConstruire(p);
    } catch (...) {
      FAllocateur.Liberer(p);
      throw;
    }
    return p;
  }
  void DetruireObjet(void* AObjet) {
    FDetruire(AObjet);
    FAllocateur.Liberer(AObjet);
  }
  // Destroys every object still handed out and frees the blocks.
  void Clear();
  // The same on a thread of its own, over blocks that this allocator no
  // longer holds: for objects whose destructor touches nothing but their
  // own memory. The allocator is at once empty; the thread ends before the
  // next ClearEnArrierePlan and before the allocator is destroyed.
  void ClearEnArrierePlan();
  int32_t NbObjets() const { return FAllocateur.NbElemsAlloues(); }
  void Prevoir(int32_t ANombre) { FAllocateur.Prevoir(ANombre); }

 private:
  struct TLiberation;
  TAllocateurParBloc FAllocateur;
  TConstructeur FConstruire;
  TDestructeur FDetruire;
  std::unique_ptr<TLiberation> FLiberation;
};

}  // namespace tessaron
