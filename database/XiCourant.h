// Tables with a current article: a window record that user-facing code reads
// and edits, moved from article to article directly or along an index.
//
// Every operation of such a table copies its result code into a per-thread
// last result (DernierResultat, 0 when a thread starts); navigation stores 0
// (no article), 1 (the article reached has the key sought, or no index is
// involved) or 2 (the article reached is the next one after the key sought).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "database/IndexXi.h"
#include "database/XiObj.h"

namespace tessaron {

class TXiCourant;

// The current-article manager of a table.
class TGestionCourant_ {
 public:
  TGestionCourant_(TXiCourant* AXi, void* AFenetre);
  virtual ~TGestionCourant_() = default;
  TGestionCourant_(const TGestionCourant_&) = delete;
  TGestionCourant_& operator=(const TGestionCourant_&) = delete;

  // Forgets the current index and goes to the article; false when it does
  // not exist (the window is then cleared).
  bool Acceder(uint32_t ANumero);
  // The index becomes the current index; goes to its entry at that rank.
  bool AccederParRang(TIndexXi* AIndex, int32_t ARang);
  bool AccederAuPremier(TIndexXi* AIndex);
  // Rank = the table's article count.
  bool AccederAuDernier(TIndexXi* AIndex);
  bool Avancer(TIndexXi* AIndex);
  bool Reculer(TIndexXi* AIndex);
  // Goes to the first entry not below the window's key; returns its rank.
  int32_t Chercher(TIndexComparaison_* AIndex);
  void Sauver();
  // False on an empty stack (nothing changes); otherwise goes to the popped
  // number.
  bool Restaurer();
  // Creates an article from the window; on success it becomes current.
  uint32_t CreerEtAcceder();
  // The window gets the stored record back.
  void AnnulerModifications();
  // With the verifximodifie option: false when the current article no longer
  // exists or differs from the window. Always true without it.
  bool NonModifie() const;

  uint32_t NumeroArticleCourant() const { return FNumeroArticleCourant; }
  TIndexXi* IndexCourant() const { return FIndexCourant; }
  void* Fenetre() const { return FPointeurFenetre; }

 private:
  friend class TXiCourant;
  bool AllerA(uint32_t ANumero);
  void Effacer();

  std::vector<uint32_t> FPileSauvegarde;
  TXiCourant* FXi;
  TIndexXi* FIndexCourant = nullptr;
  uint32_t FNumeroArticleCourant = 0;
  void* FPointeurFenetre;
};

// The manager with its window record of type T.
template <class T>
class TGestionCourant : public TGestionCourant_ {
 public:
  explicit TGestionCourant(TXiCourant* AXi) : TGestionCourant_(AXi, &Contenu) {}
  T Contenu{};
};

class TXiCourant : public TCustomXi {
 public:
  TS_CLASSE(TXiCourant, TCustomXi)
  explicit TXiCourant(const TDescriptionEnregistrement& ADescription);

  // The current-article manager (created at first use), none when the table
  // has none.
  TGestionCourant_* GestionCourant();
  // The per-thread last result.
  static int32_t DernierResultat();
  static void SetDernierResultatThread(int32_t AResultat);

  uint32_t DoCreer(const void* AEnregistrement) override;
  uint32_t DoCreerEnBlocDeplace(std::span<void* const> AEnregistrements) override;
  bool DoModifier(uint32_t ANumero, const void* AEnregistrement) override;
  bool DoSupprimer(uint32_t ANumero) override;
  void Rollback() override;
  void Vider() override;

 protected:
  ~TXiCourant() override;
  virtual TGestionCourant_* CreerGestionCourant();

 private:
  std::unique_ptr<TGestionCourant_> FGestionCourant;
  bool FGestionCree = false;
};

}  // namespace tessaron
