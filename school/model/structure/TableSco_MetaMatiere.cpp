// The meta-subjects table and the approximate label lookup.
#include "school/model/structure/TableSco_MetaMatiere.h"

#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/OutilsChaine.h"

namespace tessaron {

namespace {

// The result is a view into ATexte and lives no longer than its storage. Control characters are
// trimmed along with blanks, but a non-breaking space is above the limit and stays. A tab, "LV1"
// and a blank make size 5: d stops at 1, f at 4, and substr(1, 3) gives "LV1".
UStringView SansBlancsMetaMatiere(UStringView ATexte) {
  size_t d = 0, f = ATexte.size();
  while (d < f && ATexte[d] <= u' ') ++d;
  while (f > d && ATexte[f - 1] <= u' ') --f;
  return ATexte.substr(d, f - d);
}

// The display order: the not-designated row first, then by label.
int ComparerAffichageMetaMatiere(const void*, const void* A, const void* B, int) {
  const auto& a = *static_cast<const TypeMetaMatiere*>(A);
  const auto& b = *static_cast<const TypeMetaMatiere*>(B);
  const bool na = a.OrigineCreation == OCMM_Util_NonDesignee;
  const bool nb = b.OrigineCreation == OCMM_Util_NonDesignee;
  // The label is compared only when both rows or neither are not-designated; otherwise the sign is
  // settled here, whatever the labels.
  if (na != nb) return na ? -1 : 1;
  return ComparerSelonLocale(a.Libelle, b.Libelle, NORM_IGNORECASE | SORT_STRINGSORT);
}

}  // namespace

// The result serves to find a position in an index, not to decide equality: characters outside
// US-ASCII do not survive the conversion. The text is not trimmed here.
UString CleLibelleApproche(UStringView ATexte) {
  return NormaliserSelonEncodage(ATexte, TEncodage::ASCII());
}

bool LibellesApprochesEgaux(UStringView A, UStringView B) {
  // Both sides are trimmed, so " lv1 " equals "LV1". Two blank texts are equal, which lets a
  // subject without a code match an empty code in ChercherMatiere.
  return ComparerSansAccentsNiCasse(SansBlancsMetaMatiere(A), SansBlancsMetaMatiere(B)) == 0;
}

// --- TXiMetaMatiere_Base

TXiMetaMatiere_Base::TXiMetaMatiere_Base(TXiClientServeur_* APiliers)
    : TXiSco<TypeMetaMatiere>(0), FPiliers(APiliers) {
  FIndexLibelle = CreerIndex(true, {u"Libelle"});
  // Rows left at COrdreMetaMatiereDefaut, the largest 32-bit value, come last and are sorted by
  // label among themselves.
  FIndexOrdreLibelle = CreerIndex(false, {u"Ordre", u"Libelle"});
  // As in the subjects table, the filter is pure virtual at this level and must not run before the
  // derived object exists.
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiMetaMatiere_Base::FiltreIndexOrigineCreation);
  DeclarerIndexOrigine(FIndexOrigineCreation);
  FIndexPilier = CreerIndex(false, {u"NumeroPilierDeCompetence"});
}

void TXiMetaMatiere_Base::DeclarerReferencements() {
  TXiSco<TypeMetaMatiere>::DeclarerReferencements();
  if (FPiliers) DeclarerReference({u"NumeroPilierDeCompetence"}, FPiliers, true);
}

std::vector<uint32_t> TXiMetaMatiere_Base::ListerMetaMatieresDePilier(uint32_t APilier) {
  TypeMetaMatiere LCle;
  LCle.NumeroPilierDeCompetence = APilier;
  return FIndexPilier->ChercherNumeros(&LCle, 1);
}

// --- TXiMetaMatiere

TXiMetaMatiere::TXiMetaMatiere(TXiClientServeur_* APiliers) : TXiMetaMatiere_Base(APiliers) {
  // The fields listed are those ComparerAffichageMetaMatiere reads; keep the two in step. The
  // comparison can give 0 for labels that differ only in case, so this index does not ask for
  // uniqueness.
  FIndexAffichage = TIndexComparaison_::CreateParFonction(
      this, DeclIndex(false), &ComparerAffichageMetaMatiere, nullptr,
      {GetInfosChamps().GetInfoChamp(u"OrigineCreation"),
       GetInfosChamps().GetInfoChamp(u"Libelle")});
}

void TXiMetaMatiere::ValeursParDefaut(TypeMetaMatiere& AEnregistrement) {
  TXiMetaMatiere_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCMM_Utilisateur;
  AEnregistrement.CouleurMeta = CCouleurMetaMatiereDefaut;
  AEnregistrement.Ordre = COrdreMetaMatiereDefaut;
  AEnregistrement.EstAffichee = true;
}

TypeModeIndexation TXiMetaMatiere::FiltreIndexOrigineCreation(
    const TypeMetaMatiere& AEnregistrement) const {
  return AEnregistrement.OrigineCreation == OCMM_Utilisateur ? modeNonIndexe : modeUnique;
}

bool TXiMetaMatiere::PeutModifier(uint32_t ANumero) {
  const TypeMetaMatiere* r = TrouverArticle(ANumero);
  // An absent row is refused, and so is the not-designated one, although PeutSupprimer lets it go.
  // Keeping the predefined rows unmodified matters to EstLV1 and its like, which rely on the
  // label.
  return r && r->OrigineCreation == OCMM_Utilisateur && TXiMetaMatiere_Base::PeutModifier(ANumero);
}

bool TXiMetaMatiere::PeutSupprimer(uint32_t ANumero) {
  const TypeMetaMatiere* r = TrouverArticle(ANumero);
  return r &&
         (r->OrigineCreation == OCMM_Utilisateur || r->OrigineCreation == OCMM_Util_NonDesignee) &&
         TXiMetaMatiere_Base::PeutSupprimer(ANumero);
}

uint32_t TXiMetaMatiere::ChercherMetaMatiere(UStringView ALibelle, bool AApproche) {
  TypeMetaMatiere LCle;
  if (!AApproche) {
    LCle.Libelle = UString(ALibelle);
    return IndexLibelle()->Chercher(&LCle, 0);
  }
  LCle.Libelle = CleLibelleApproche(ALibelle);
  bool LTrouve = false;
  // The position is that of the first entry not before the key. When no row stands there, r is
  // null and the result is 0.
  const uint32_t n =
      IndexLibelle()->NumeroDeRang(IndexLibelle()->ChercherPosition(&LCle, 0, LTrouve));
  const TypeMetaMatiere* r = TrouverArticle(n);
  return r && LibellesApprochesEgaux(r->Libelle, ALibelle) ? n : 0;
}

bool TXiMetaMatiere::EstLibelleExact(uint32_t ANumero, const TChaineRessource& ALibelle) {
  // The row carrying the label is looked up and its number compared, which works because a label
  // is unique. Without the zero test, number 0 would pass whenever no row has the label.
  return ANumero != 0 && ANumero == ChercherMetaMatiere(Charger(ALibelle), false);
}

bool TXiMetaMatiere::EstLV1(uint32_t ANumero) {
  return EstLibelleExact(ANumero, RS_LibelleMetaMatiereLV1);
}
bool TXiMetaMatiere::EstLV2(uint32_t ANumero) {
  return EstLibelleExact(ANumero, RS_LibelleMetaMatiereLV2);
}
bool TXiMetaMatiere::EstLV3(uint32_t ANumero) {
  return EstLibelleExact(ANumero, RS_LibelleMetaMatiereLV3);
}

bool TXiMetaMatiere::EstLangueVivante(uint32_t ANumero) {
  return EstLV1(ANumero) || EstLV2(ANumero) || EstLV3(ANumero);
}

bool TXiMetaMatiere::EstLatinGrecOuLangueRegionale(uint32_t ANumero) const {
  const TypeMetaMatiere* r = TrouverArticle(ANumero);
  // The origin alone decides, unlike EstLV1: a user's row labelled "LATIN" gives false.
  return r && (r->OrigineCreation == OCMM_Pre_Latin || r->OrigineCreation == OCMM_Pre_Grec ||
               r->OrigineCreation == OCMM_Pre_LangueRegionale);
}

bool TXiMetaMatiere::EstHistoireDesArts(uint32_t ANumero) const {
  const TypeMetaMatiere* r = TrouverArticle(ANumero);
  // The predefined row passes by its origin whatever its label; a user's row must match the label
  // to the letter, so "Histoire des arts" fails.
  return r && (r->OrigineCreation == OCMM_Pre_HistoireDesArts ||
               r->Libelle == Charger(RS_LibelleMetaMatiereHistoireDesArts));
}

}  // namespace tessaron
