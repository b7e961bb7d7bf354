// Current articles and the per-thread last result.
#include "database/XiCourant.h"

#include "database/OptionsLibrairies.h"

namespace tessaron {

namespace {
// Starts at 0 in each thread, so a thread reads the outcome of its own last operation and not
// another's.
thread_local int32_t GDernierResultat = 0;
}  // namespace

int32_t TXiCourant::DernierResultat() {
  return GDernierResultat;
}
void TXiCourant::SetDernierResultatThread(int32_t AResultat) {
  GDernierResultat = AResultat;
}

// ---------------------------------------------------------------------------
// TGestionCourant_

TGestionCourant_::TGestionCourant_(TXiCourant* AXi, void* AFenetre)
    : FXi(AXi), FPointeurFenetre(AFenetre) {}

// Number 0 stands for no current article. The current index and the last result are left as they
// were.
void TGestionCourant_::Effacer() {
  FNumeroArticleCourant = 0;
  FXi->InitialiserEnregistrement(FPointeurFenetre);
}

// Last result: 0 when the article does not exist (the window is then cleared), 1 when it is
// loaded, 2 when it is loaded but its key differs from what the window held.
bool TGestionCourant_::AllerA(uint32_t ANumero) {
  FNumeroArticleCourant = ANumero;
  const void* r = FXi->Enregistrement(ANumero);
  if (!r) {
    Effacer();
    TXiCourant::SetDernierResultatThread(0);
    return false;
  }
  int32_t LResultat = 1;
  // Must run before the copy below, which overwrites the searched key. A window holding key 5 that
  // lands on a record of key 7 gives 2; landing on a key 5 gives 1.
  if (FIndexCourant && FIndexCourant->AComparaison() &&
      FIndexCourant->Comparer(FPointeurFenetre, r) != 0)
    LResultat = 2;
  FXi->CopierEnregistrement(r, FPointeurFenetre);
  TXiCourant::SetDernierResultatThread(LResultat);
  return true;
}

// Without an index no keys are compared, so the last result is only 0 or 1.
bool TGestionCourant_::Acceder(uint32_t ANumero) {
  FIndexCourant = nullptr;
  return AllerA(ANumero);
}

bool TGestionCourant_::AccederParRang(TIndexXi* AIndex, int32_t ARang) {
  FIndexCourant = AIndex;
  return AllerA(AIndex->NumeroDeRang(ARang));
}

bool TGestionCourant_::AccederAuPremier(TIndexXi* AIndex) {
  return AccederParRang(AIndex, 1);
}

bool TGestionCourant_::AccederAuDernier(TIndexXi* AIndex) {
  return AccederParRang(AIndex, FXi->NbArticles());
}

// From rank 3 this goes to rank 4; with no current article, or one the index gives rank 0, it
// starts at rank 1. If the window still holds the previous record, a last result of 2 means the
// key has changed.
bool TGestionCourant_::Avancer(TIndexXi* AIndex) {
  const int32_t r = FNumeroArticleCourant ? AIndex->RangDeNumero(FNumeroArticleCourant) : 0;
  return AccederParRang(AIndex, r ? r + 1 : 1);
}

bool TGestionCourant_::Reculer(TIndexXi* AIndex) {
  const int32_t r = FNumeroArticleCourant ? AIndex->RangDeNumero(FNumeroArticleCourant) : 0;
  return AccederParRang(AIndex, r ? r - 1 : AIndex->NbNumeros());
}

// LTrouve is not passed on: the caller tells an exact match by the last result, 1 against 2.
int32_t TGestionCourant_::Chercher(TIndexComparaison_* AIndex) {
  bool LTrouve = false;
  const int32_t r = AIndex->ChercherPosition(FPointeurFenetre, 0, LTrouve);
  AccederParRang(AIndex, r);
  return r;
}

// Saves the number alone, not the window's contents or the index.
void TGestionCourant_::Sauver() {
  FPileSauvegarde.push_back(FNumeroArticleCourant);
}

// False only when nothing was saved. The record is read again from the table, so an article
// deleted since then leaves an empty window and still returns true.
bool TGestionCourant_::Restaurer() {
  if (FPileSauvegarde.empty()) return false;
  const uint32_t n = FPileSauvegarde.back();
  FPileSauvegarde.pop_back();
  FIndexCourant = nullptr;
  AllerA(n);
  return true;
}

uint32_t TGestionCourant_::CreerEtAcceder() {
  const uint32_t n = FXi->DoCreer(FPointeurFenetre);
  if (n) {
    FIndexCourant = nullptr;
    // Reads the stored record back into the window. On a failed creation the window keeps its
    // input and its current number.
    AllerA(n);
  }
  return n;
}

void TGestionCourant_::AnnulerModifications() {
  FIndexCourant = nullptr;
  AllerA(FNumeroArticleCourant);
}

bool TGestionCourant_::NonModifie() const {
  if (!OptionsLibrairies().xi.verifximodifie) return true;
  if (FNumeroArticleCourant == 0) return true;
  const void* r = FXi->Enregistrement(FNumeroArticleCourant);
  // A current article that no longer exists counts as modified.
  return r && ValeursEgales(FXi->Description().TypeInfo, r, FPointeurFenetre);
}

// ---------------------------------------------------------------------------
// TXiCourant

TXiCourant::TXiCourant(const TDescriptionEnregistrement& ADescription) : TCustomXi(ADescription) {}

TXiCourant::~TXiCourant() = default;

TGestionCourant_* TXiCourant::CreerGestionCourant() {
  return nullptr;
}

TGestionCourant_* TXiCourant::GestionCourant() {
  // The flag, not the pointer, records the attempt, because CreerGestionCourant may return nil and
  // would otherwise be called each time.
  if (!FGestionCree) {
    FGestionCree = true;
    FGestionCourant.reset(CreerGestionCourant());
  }
  return FGestionCourant.get();
}

uint32_t TXiCourant::DoCreer(const void* AEnregistrement) {
  const uint32_t n = TCustomXi::DoCreer(AEnregistrement);
  if (FGestionCourant) FGestionCourant->FIndexCourant = nullptr;
  // The qualified name matters: unqualified, it would read this class's own per-thread value and
  // store it back unchanged.
  SetDernierResultatThread(TCustomXi::DernierResultat());
  return n;
}

uint32_t TXiCourant::DoCreerEnBlocDeplace(std::span<void* const> AEnregistrements) {
  const uint32_t n = TCustomXi::DoCreerEnBlocDeplace(AEnregistrements);
  if (n == 0) return 0;
  if (FGestionCourant) FGestionCourant->FIndexCourant = nullptr;
  SetDernierResultatThread(TCustomXi::DernierResultat());
  return n;
}

bool TXiCourant::DoModifier(uint32_t ANumero, const void* AEnregistrement) {
  const bool r = TCustomXi::DoModifier(ANumero, AEnregistrement);
  if (TGestionCourant_* g = FGestionCourant.get()) {
    g->FIndexCourant = nullptr;
    // Keeps the window in step when the current article is changed from another buffer; any
    // unsaved edits in the window are replaced.
    if (r && ANumero == g->FNumeroArticleCourant && AEnregistrement != g->FPointeurFenetre)
      CopierEnregistrement(AEnregistrement, g->FPointeurFenetre);
  }
  SetDernierResultatThread(TCustomXi::DernierResultat());
  return r;
}

bool TXiCourant::DoSupprimer(uint32_t ANumero) {
  const bool r = TCustomXi::DoSupprimer(ANumero);
  if (TGestionCourant_* g = FGestionCourant.get()) {
    g->FIndexCourant = nullptr;
    if (r && ANumero == g->FNumeroArticleCourant) g->Effacer();
  }
  SetDernierResultatThread(TCustomXi::DernierResultat());
  return r;
}

void TXiCourant::Rollback() {
  TCustomXi::Rollback();
  // The rollback may have changed or removed the current article, so it is loaded again, and the
  // window is cleared if it is gone.
  if (TGestionCourant_* g = FGestionCourant.get()) g->AllerA(g->FNumeroArticleCourant);
}

void TXiCourant::Vider() {
  TCustomXi::Vider();
  if (TGestionCourant_* g = FGestionCourant.get()) {
    g->FIndexCourant = nullptr;
    g->Effacer();
  }
  SetDernierResultatThread(TCustomXi::DernierResultat());
}

}  // namespace tessaron
