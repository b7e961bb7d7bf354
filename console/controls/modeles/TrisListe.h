// The skinned list's sort cursors without a toolkit: which column each of
// the (up to two) cursors stands on, how a choice moves them, swaps them or
// falls back to a shown column, and which sort event a change fires. The
// owner sorts; the widget (console/controls/listes/CvCurseurTri.h) draws and drags.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TKiVColonnesModele;

// A cursor number, 1 (primary key) or 2 (secondary key).
using TypeTris = int32_t;

// A set of cursor numbers.
class TypeTrisChanges {
 public:
  TypeTrisChanges() = default;
  TypeTrisChanges(std::initializer_list<TypeTris> ATris) {
    for (TypeTris t : ATris) Inclure(t);
  }
  void Inclure(TypeTris ATri) { FBits = uint8_t(FBits | (1u << ATri)); }
  bool Contient(TypeTris ATri) const { return (FBits >> ATri) & 1u; }
  bool Vide() const { return FBits == 0; }
  friend bool operator==(const TypeTrisChanges&, const TypeTrisChanges&) = default;

 private:
  uint8_t FBits = 0;
};

using TTrisChangesEvent = std::function<void(TypeTrisChanges)>;

inline constexpr int32_t KNombreTrisMax = 2;

class TTrisListe {
 public:
  explicit TTrisListe(const TKiVColonnesModele& AColonnes) : FColonnes(AColonnes) {}

  int32_t NombreTris() const { return FNombre; }
  // Clamped to 0..2; answers whether the count changed.
  bool SetNombreTris(int32_t AValeur);
  // The cursor was created (by the count or by a program choice).
  bool Existe(TypeTris ATri) const { return Valide(ATri) && FCurseurs[ATri - 1].Cree; }
  // The cursor's column number, 0 when none.
  int32_t Colonne(TypeTris ATri) const { return Valide(ATri) ? FCurseurs[ATri - 1].Colonne : 0; }

  UString GetNomColParNumTri(TypeTris ATri) const;
  // A program choice: the cursor (created when needed) takes that column;
  // the same column fires nothing.
  void SetNomColParNumTri(TypeTris ATri, const UString& ANom);
  // A user choice (a drop, a click on the sort bar, the sort menu): the same
  // column again inverts that key.
  void ChoisirColonne(TypeTris ATri, const UString& ANom);
  // A double click on the cursor: a forced notification of its column.
  void DoubleClic(TypeTris ATri);
  // After each layout: each cursor goes back on its column (with two, each
  // avoiding the other's), moving to the nearest shown column when its
  // column was hidden.
  void ApresDisposition();

  TTrisChangesEvent SurTrierColonnes;
  TTrisChangesEvent SurInverserTri;
  // After a notification: the list repaints and shows its selection.
  std::function<void()> ApresNotification;
  // A cursor took a column: its widget moves over it.
  std::function<void(TypeTris)> CurseurPlace;

 private:
  struct TCurseur {
    bool Cree = false;
    int32_t Colonne = 0;
    int32_t AEviter = 0;
  };
  static bool Valide(TypeTris ATri) { return ATri >= 1 && ATri <= KNombreTrisMax; }
  bool Montree(int32_t ANumero) const;
  void Placer(TypeTris ATri, int32_t ANumero);
  void PlacerParNom(TypeTris ATri, const UString& ANom);
  void Notifier(TypeTris ATri, int32_t ANouvelle, int32_t AAncienne, bool AForcee);

  const TKiVColonnesModele& FColonnes;
  int32_t FNombre = 0;
  TCurseur FCurseurs[KNombreTrisMax];
  TypeTrisChanges FChanges;
  bool FChoixUtilisateur = false;
};

}  // namespace tessaron
