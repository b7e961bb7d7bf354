#include "console/controls/modeles/TrisListe.h"

#include <algorithm>

#include "console/controls/modeles/VclListeColonnes.h"

namespace tessaron {

bool TTrisListe::SetNombreTris(int32_t AValeur) {
  AValeur = std::clamp(AValeur, 0, KNombreTrisMax);
  if (AValeur == FNombre) return false;
  FNombre = AValeur;
  for (int32_t i = 0; i < FNombre; ++i) FCurseurs[i].Cree = true;
  return true;
}

UString TTrisListe::GetNomColParNumTri(TypeTris ATri) const {
  const int32_t c = Colonne(ATri);
  return c > 0 ? FColonnes.GetNomColParNum(c) : UString();
}

void TTrisListe::SetNomColParNumTri(TypeTris ATri, const UString& ANom) {
  if (!Valide(ATri)) return;
  FCurseurs[ATri - 1].Cree = true;
  FChoixUtilisateur = false;
  PlacerParNom(ATri, ANom);
}

void TTrisListe::ChoisirColonne(TypeTris ATri, const UString& ANom) {
  if (!Existe(ATri)) return;
  FChoixUtilisateur = true;
  PlacerParNom(ATri, ANom);
  FChoixUtilisateur = false;
}

void TTrisListe::DoubleClic(TypeTris ATri) {
  if (!Existe(ATri)) return;
  FChanges = {ATri};
  FChoixUtilisateur = false;
  Notifier(ATri, Colonne(ATri), Colonne(ATri), true);
}

void TTrisListe::ApresDisposition() {
  FChoixUtilisateur = false;
  const bool LDeux = FNombre == 2;
  for (TypeTris t = 1; t <= FNombre; ++t) {
    TCurseur& c = FCurseurs[t - 1];
    if (c.Colonne == 0) continue;
    c.AEviter = LDeux ? FCurseurs[2 - t].Colonne : 0;
    // A hidden column is one change of its own, not part of an earlier one.
    if (!Montree(c.Colonne)) FChanges = {};
    Placer(t, c.Colonne);
  }
  for (TCurseur& c : FCurseurs) c.AEviter = 0;
}

bool TTrisListe::Montree(int32_t ANumero) const {
  return FColonnes.GetColVisibleParNum(ANumero);
}

void TTrisListe::PlacerParNom(TypeTris ATri, const UString& ANom) {
  if (FCurseurs[ATri - 1].Colonne != 0) FChanges = {};
  Placer(ATri, FColonnes.GetNumColParNom(ANom));
}

void TTrisListe::Placer(TypeTris ATri, int32_t ANumero) {
  const int32_t n = FColonnes.NombreColonnes();
  if (ANumero < 1 || ANumero > n) return;
  TCurseur& c = FCurseurs[ATri - 1];
  if (ANumero == c.AEviter || !Montree(ANumero)) {
    // The nearest shown column before in the logical order, else after.
    auto Acceptable = [&](int32_t ARang) {
      const int32_t num = FColonnes.GetNumColParRang(ARang);
      return num > 0 && num != c.AEviter && Montree(num) ? num : 0;
    };
    const int32_t LRang = FColonnes.GetRangColParNum(ANumero);
    int32_t LTrouvee = 0;
    for (int32_t r = LRang; r >= 1 && !LTrouvee; --r) LTrouvee = Acceptable(r);
    for (int32_t r = LRang; r <= n && !LTrouvee; ++r) LTrouvee = Acceptable(r);
    ANumero = LTrouvee ? LTrouvee : c.Colonne;
    if (ANumero == 0) return;
  }
  const int32_t LAncienne = c.Colonne;
  c.Colonne = ANumero;
  if (CurseurPlace) CurseurPlace(ATri);
  if (!FChoixUtilisateur && ANumero == LAncienne) return;
  FChanges.Inclure(ATri);
  Notifier(ATri, ANumero, LAncienne, false);
}

void TTrisListe::Notifier(TypeTris ATri, int32_t ANouvelle, int32_t AAncienne, bool AForcee) {
  if (FNombre == 0 || (ATri == 2 && FNombre == 1)) return;
  const bool LRepetition = !AForcee && ANouvelle == AAncienne;
  bool LComplet;
  if (FNombre == 2) {
    TCurseur& LAutre = FCurseurs[2 - ATri];
    const TypeTris LNumAutre = 3 - ATri;
    LComplet = FCurseurs[0].Colonne != 0 && FCurseurs[1].Colonne != 0;
    if (!LRepetition && ANouvelle == LAutre.Colonne) {
      // The keys swap: the other cursor takes this one's old column; its own
      // placement notifies both changes.
      LAutre.AEviter = ANouvelle;
      Placer(LNumAutre, AAncienne);
      LAutre.AEviter = 0;
      LComplet = false;
    }
  } else {
    LComplet = FCurseurs[0].Colonne != 0;
  }
  if (!LComplet && !LRepetition) return;
  const TypeTrisChanges LChanges = FChanges;
  const bool LInverser = LRepetition && FChoixUtilisateur;
  // What fired belongs to this operation only.
  FChanges = {};
  FChoixUtilisateur = false;
  if (LInverser) {
    if (SurInverserTri) SurInverserTri(LChanges);
  } else if (SurTrierColonnes) {
    SurTrierColonnes(LChanges);
  }
  if (ApresNotification) ApresNotification();
}

}  // namespace tessaron
