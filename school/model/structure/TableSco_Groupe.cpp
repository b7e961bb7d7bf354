// The groups table.
#include "school/model/structure/TableSco_Groupe.h"

#include <utility>

namespace tessaron {

// --- TXiGroupe_Base

TXiGroupe_Base::TXiGroupe_Base(TXiClientServeur_* AContrats, TXiClientServeur_* AGroupesGEP,
                               TXiClientServeur_* ANiveaux)
    : TXiSco<TypeGroupe>(1), FContrats(AContrats), FGroupesGEP(AGroupesGEP), FNiveaux(ANiveaux) {
  FIndexNomKIV = CreerIndex(true, {u"NomKIV"});
  FIndexNomMALVERO = CreerIndex(true, {u"NomMALVERO"});
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiGroupe_Base::FiltreIndexOrigineCreation);
  DeclarerIndexOrigine(FIndexOrigineCreation);
  FIndexExtraitNomKIV = CreerIndex(false, {u"!EstExtrait", u"NomKIV"});
  FIndexVisibleExtraitNomMALVERO = CreerIndex(false, {u"!Visible", u"!EstExtrait", u"NomMALVERO"});
  FIndexGroupeGEP = CreerIndex(false, {u"NumeroGroupeGEP"});
  FIndexContrat = CreerIndex(false, {u"NumeroContrat"});
  FIndexNiveau = CreerIndex(false, {u"NumeroNiveau"});
}

void TXiGroupe_Base::DeclarerReferencements() {
  TXiSco<TypeGroupe>::DeclarerReferencements();
  if (FContrats) DeclarerReference({u"NumeroContrat"}, FContrats, true);
  if (FGroupesGEP) DeclarerReference({u"NumeroGroupeGEP"}, FGroupesGEP, true);
  if (FNiveaux) DeclarerReference({u"NumeroNiveau"}, FNiveaux, true);
}

// --- TXiGroupe

TXiGroupe::TXiGroupe(const IParametresNotation* ANotation, TXiClientServeur_* AContrats,
                     TXiClientServeur_* AGroupesGEP, TXiClientServeur_* ANiveaux,
                     std::function<uint32_t()> AContratParDefaut)
    : TXiGroupe_Base(AContrats, AGroupesGEP, ANiveaux),
      FNotation(ANotation),
      FContratParDefaut(std::move(AContratParDefaut)) {}

void TXiGroupe::ValeursParDefaut(TypeGroupe& AEnregistrement) {
  TXiGroupe_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCGr_Utilisateur;
  AEnregistrement.NumeroNiveau = 0;
  AEnregistrement.NumeroGroupeGEP = 0;
  AEnregistrement.NumeroContrat = FContratParDefaut ? FContratParDefaut() : 0;
  AEnregistrement.GenreNotation =
      FNotation ? FNotation->GetNotationParDefaut() : TypeGenreNotation::Aucun;
  AEnregistrement.Visible = true;
  AEnregistrement.EstExtrait = false;
  AEnregistrement.MAJAutoDepuisKIV = false;
}

TypeModeIndexation TXiGroupe::FiltreIndexOrigineCreation(const TypeGroupe& AEnregistrement) const {
  return AEnregistrement.OrigineCreation == OCGr_Vide ||
                 AEnregistrement.OrigineCreation == OCGr_Hist_ConservationNotesMv
             ? modeUnique
             : modeNonIndexe;
}

bool TXiGroupe::PeutModifier(uint32_t ANumero) {
  return !EstNumeroDesigne(ANumero) && TXiGroupe_Base::PeutModifier(ANumero);
}

bool TXiGroupe::PeutSupprimer(uint32_t ANumero) {
  return !EstNumeroDesigne(ANumero) && TXiGroupe_Base::PeutSupprimer(ANumero);
}

uint32_t TXiGroupe::ChercherParNomKIV(UStringView ANom) {
  TypeGroupe LCle;
  LCle.NomKIV = UString(ANom);
  return IndexNomKIV()->Chercher(&LCle, 0);
}

uint32_t TXiGroupe::ChercherParNomMALVERO(UStringView ANom) {
  TypeGroupe LCle;
  LCle.NomMALVERO = UString(ANom);
  return IndexNomMALVERO()->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiGroupe::ListerGroupesDeContrat(uint32_t AContrat) {
  TypeGroupe LCle;
  LCle.NumeroContrat = AContrat;
  return IndexContrat()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiGroupe::ListerGroupesDeGroupeGEP(uint32_t AGroupeGEP) {
  TypeGroupe LCle;
  LCle.NumeroGroupeGEP = AGroupeGEP;
  return IndexGroupeGEP()->ChercherNumeros(&LCle, 1);
}

uint32_t TXiGroupe::PremierGroupeDeGroupeGEP(uint32_t AGroupeGEP) {
  TypeGroupe LCle;
  LCle.NumeroGroupeGEP = AGroupeGEP;
  return IndexGroupeGEP()->Chercher(&LCle, 1);
}

std::vector<uint32_t> TXiGroupe::ListerGroupesDeNiveau(uint32_t ANiveau) {
  TypeGroupe LCle;
  LCle.NumeroNiveau = ANiveau;
  return IndexNiveau()->ChercherNumeros(&LCle, 1);
}

UString TXiGroupe::GetNom(uint32_t ANumero, bool ANomKIV) const {
  const TypeGroupe* r = TrouverArticle(ANumero);
  if (!r) return UString();
  return ANomKIV ? r->NomKIV : r->NomMALVERO;
}

bool TXiGroupe::EstGroupeVisible(uint32_t ANumero) const {
  const TypeGroupe* r = TrouverArticle(ANumero);
  return r && r->Visible;
}

bool TXiGroupe::EstCreeParRepartition(uint32_t ANumero) const {
  const TypeGroupe* r = TrouverArticle(ANumero);
  return r && r->CreeParRepartition;
}

uint32_t TXiGroupe::GetNumeroGroupeGEP(uint32_t ANumero) const {
  const TypeGroupe* r = TrouverArticle(ANumero);
  return r ? r->NumeroGroupeGEP : 0;
}

bool TXiGroupe::EstMAJAutoDepuisKIV(uint32_t ANumero) const {
  const TypeGroupe* r = TrouverArticle(ANumero);
  return r && r->MAJAutoDepuisKIV;
}

UString TXiGroupe::NomKIVUnique(UStringView ABase, uint32_t ANumero) {
  UString LNom(ABase);
  for (;;) {
    const uint32_t n = ChercherParNomKIV(LNom);
    if (n == 0 || n == ANumero) return LNom;
    LNom.insert(LNom.begin(), u'_');
  }
}

UString TXiGroupe::NomMALVEROUnique(UStringView ABase, uint32_t ANumero) {
  constexpr size_t LMax = CLongueurMaxNomMALVERO;
  UString LCandidat;
  for (const char16_t LSeparateur : {u'_', u'-'}) {
    for (int LRang = 0; LRang <= 9; ++LRang) {
      const UString LPrefixe = LRang == 0 ? UString() : UString(1, char16_t(u'0' + LRang));
      const UString LArret = LPrefixe + UString(LMax - LPrefixe.size(), LSeparateur);
      LCandidat = LPrefixe + UString(ABase.substr(0, LMax - LPrefixe.size()));
      for (;;) {
        const uint32_t n = ChercherParNomMALVERO(LCandidat);
        if (n == 0 || n == ANumero) return LCandidat;
        if (LCandidat == LArret) break;
        // Once the candidate is all separators, a step leaves it unchanged:
        // the round is over (with a prefix, the stop pattern is never met).
        UString LSuivant = LSeparateur + LCandidat.substr(0, LMax - 1);
        if (LSuivant == LCandidat) break;
        LCandidat = std::move(LSuivant);
      }
    }
  }
  return LCandidat;
}

bool TXiGroupe::ModifierEstExtrait(uint32_t ANumero, bool AValeur) {
  if (ANumero == 0 || ANumero == NumeroGroupeVide()) return false;
  const TypeGroupe* r = TrouverArticle(ANumero);
  if (!r || r->EstExtrait == AValeur) return false;
  TypeGroupe LGroupe = *r;
  LGroupe.EstExtrait = AValeur;
  return Modifier(ANumero, LGroupe);
}

bool TXiGroupe::ModifierEstExtraitDesGroupesVisibles(bool AValeur) {
  // The change moves the rows within the index that selects them: the
  // numbers are taken first.
  TypeGroupe LCle;
  LCle.Visible = true;
  LCle.EstExtrait = !AValeur;
  const std::vector<uint32_t> LGroupes = IndexVisibleExtraitNomMALVERO()->ChercherNumeros(&LCle, 2);
  bool LModifie = false;
  for (const uint32_t n : LGroupes)
    if (ModifierEstExtrait(n, AValeur)) LModifie = true;
  return LModifie;
}

bool TXiGroupe::ModifierEstExtraitTableau(std::span<const uint32_t> AGroupes, bool AValeur) {
  bool LModifie = false;
  if (AValeur) LModifie = ModifierEstExtraitDesGroupesVisibles(false);
  for (const uint32_t n : AGroupes)
    if (ModifierEstExtrait(n, AValeur)) LModifie = true;
  return LModifie;
}

}  // namespace tessaron
