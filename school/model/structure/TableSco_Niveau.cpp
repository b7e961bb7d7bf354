// The levels.
#include "school/model/structure/TableSco_Niveau.h"

#include <string>

#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/OutilsChaine.h"
#include "school/model/structure/TableSco_MetaMatiere.h"

namespace tessaron {

namespace {

// Orders, protects and looks up the school levels, and works out the level that a class name
// stands for. A predefined level is reached in two ways: by origin through GetNumeroStd, as the
// college and lycée tests do, or by rank through the slots that DesignerNiveau fills. The class
// name lookup and the label with rank read those slots, so they depend on their being filled
// first. The lookup passes origin constants as ranks, so the two numberings must stay aligned.
// Number 0 stands for no level.
int ComparerLibellesNiveaux(const TypeNiveau& A, const TypeNiveau& B) {
  if (A.Libelle == B.Libelle) return 0;
  // Case is ignored, so labels that are not identical can still tie: "Seconde" and "SECONDE"
  // compare as 0.
  return ComparerSelonLocale(A.Libelle, B.Libelle, NORM_IGNORECASE | SORT_STRINGSORT);
}

// The level not designated first, predefined levels by origin, users' last.
int ComparerAffichageNiveaux(const void*, const void* AA, const void* AB, int) {
  const auto& A = *static_cast<const TypeNiveau*>(AA);
  const auto& B = *static_cast<const TypeNiveau*>(AB);
  const int a = A.OrigineCreation, b = B.OrigineCreation;
  // Users' rows are settled before origins are compared as numbers, so their place at the end does
  // not depend on the value of OCN_Utilisateur.
  if (a == OCN_Utilisateur && b != OCN_Utilisateur) return 1;
  if (a != OCN_Utilisateur && b == OCN_Utilisateur) return -1;
  // Needs its own test: this origin is the upper bound of the range in FiltreIndexOrigineCreation,
  // so the numeric comparison below would put it after the predefined levels instead of first.
  if (a == OCN_Util_NonDesigne && b != OCN_Util_NonDesigne) return -1;
  if (a != OCN_Util_NonDesigne && b == OCN_Util_NonDesigne) return 1;
  if (a != b) return a < b ? -1 : 1;
  return ComparerLibellesNiveaux(A, B);
}

// The level not designated first, then by label.
int ComparerAlphabetiqueNiveaux(const void*, const void* AA, const void* AB, int) {
  const auto& A = *static_cast<const TypeNiveau*>(AA);
  const auto& B = *static_cast<const TypeNiveau*>(AB);
  const bool a = A.OrigineCreation == OCN_Util_NonDesigne,
             b = B.OrigineCreation == OCN_Util_NonDesigne;
  if (a != b) return a ? -1 : 1;
  return ComparerLibellesNiveaux(A, B);
}

// The slot that the first character of a class name points to; 0 for none.
int32_t RangDuPremierCaractereNiveau(char16_t c) {
  switch (c) {
    case u'6':
      return OCN_Pre_6EME;
    case u'5':
      return OCN_Pre_5EME;
    case u'4':
      return OCN_Pre_4EME;
    case u'3':
      return OCN_Pre_3EME;
    case u'2':
      return OCN_Pre_2ND;
    case u'1':
      return OCN_Pre_1ERE;
    case u'T':
    case u't':
      return OCN_Pre_TERMINALE;
    default:
      return 0;
  }
}

}  // namespace

TXiNiveau_Base::TXiNiveau_Base() : TXiSco<TypeNiveau>(KNombreNiveauxDesignes) {
  FIndexLibelle = CreerIndex(true, {u"Libelle"});
  // The filter is virtual and is reached through a member pointer, so the table's own override
  // decides once construction is over.
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiNiveau_Base::FiltreIndexOrigineCreation);
  DeclarerIndexOrigine(FIndexOrigineCreation);
  // Both comparison functions read just these two fields, so one list serves both indexes.
  const std::vector<const TInfoChamp*> LChamps = {GetInfosChamps().GetInfoChamp(u"OrigineCreation"),
                                                  GetInfosChamps().GetInfoChamp(u"Libelle")};
  FIndexAffichage = TIndexComparaison_::CreateParFonction(
      this, DeclIndex(false), &ComparerAffichageNiveaux, nullptr, LChamps);
  FIndexAlphabetique = TIndexComparaison_::CreateParFonction(
      this, DeclIndex(false), &ComparerAlphabetiqueNiveaux, nullptr, LChamps);
}

void TXiNiveau::ValeursParDefaut(TypeNiveau& AEnregistrement) {
  TXiNiveau_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCN_Utilisateur;
  // Both steps start with the same options and the same maximum number of requests.
  for (TypeEtape e : {Etape1, Etape2}) {
    AEnregistrement.OptionsDemandeFamille[e] = {
        ODF_AvecSpecialite,         ODF_AvecOptions,     ODF_AvecEtablissementDAccueil,
        ODF_AvecCommentaireFamille, ODF_AvecAvisConseil, ODF_AvecCommentaireCE};
    AEnregistrement.OptionsDecisionOrientation[e] = {ODO_AvecSpecialite, ODO_AvecOptions,
                                                     ODO_AvecEtablissementDAcceuil,
                                                     ODO_AvecCommentaireConseil};
    AEnregistrement.NombreMaxDemandeFamille[e] = KNombreMaxDemandeFamilleDefaut;
  }
}

TypeModeIndexation TXiNiveau::FiltreIndexOrigineCreation(const TypeNiveau& AEnregistrement) const {
  const auto o = static_cast<int>(AEnregistrement.OrigineCreation);
  // Both bounds are included, so each predefined origin and the level not designated can have one
  // row at most; an origin outside the range is not indexed and may be shared by many rows.
  return o >= OCN_Pre_6EME && o <= OCN_Util_NonDesigne ? modeUnique : modeNonIndexe;
}

bool TXiNiveau::PeutModifier(uint32_t ANumero) {
  const TypeNiveau* r = TrouverArticle(ANumero);
  // An unknown number gives false, and the inherited rule can still refuse a user's row.
  return r && r->OrigineCreation == OCN_Utilisateur && TXiNiveau_Base::PeutModifier(ANumero);
}

bool TXiNiveau::PeutSupprimer(uint32_t ANumero) {
  const TypeNiveau* r = TrouverArticle(ANumero);
  return r &&
         (r->OrigineCreation == OCN_Utilisateur || r->OrigineCreation == OCN_Util_NonDesigne) &&
         TXiNiveau_Base::PeutSupprimer(ANumero);
}

uint32_t TXiNiveau::ChercherParLibelle(UStringView ALibelle) {
  TypeNiveau LCle;
  LCle.Libelle = UString(ALibelle);
  return IndexLibelle()->Chercher(&LCle, 0);
}

uint32_t TXiNiveau::ChercherParLibelleExistant(UStringView ALibelle) {
  // An empty label is answered with 0 at once, so it cannot match a row whose label is empty.
  if (ALibelle.empty()) return 0;
  TypeNiveau LCle;
  LCle.Libelle = UString(ALibelle);
  return IndexLibelle()->Chercher(&LCle, 1);
}

uint32_t TXiNiveau::ChercherParLibelleApproche(UStringView ALibelle, bool AApproche) {
  TypeNiveau LCle;
  if (!AApproche) {
    LCle.Libelle = UString(ALibelle);
    return IndexLibelle()->Chercher(&LCle, 1);
  }
  LCle.Libelle = NormaliserSelonEncodage(ALibelle, TEncodage::ANSI());
  bool LTrouve = false;
  const uint32_t n =
      IndexLibelle()->NumeroDeRang(IndexLibelle()->ChercherPosition(&LCle, 0, LTrouve));
  const TypeNiveau* r = TrouverArticle(n);
  // The candidate counts only if its label is close to the label as given, not to the normalised
  // key; otherwise the result is 0.
  return r && LibellesApprochesEgaux(r->Libelle, ALibelle) ? n : 0;
}

bool TXiNiveau::EstNiveauStdParmi(uint32_t ANumero, TypeOrigineCreationNiveau ADe,
                                  TypeOrigineCreationNiveau AA) {
  // Refuses 0 before the loop, so "no level" is never compared with what GetNumeroStd returns.
  if (ANumero == 0 || !ArticleExiste(ANumero)) return false;
  // Both ends are included, so the origins from ADe to AA must be consecutive values; if ADe is
  // above AA the answer is false.
  for (int o = ADe; o <= AA; ++o)
    if (GetNumeroStd(static_cast<TypeOrigineCreationNiveau>(o)) == ANumero) return true;
  return false;
}

bool TXiNiveau::EstNiveauCollege(uint32_t ANumero) {
  return EstNiveauStdParmi(ANumero, OCN_Pre_6EME, OCN_Pre_3EME);
}

bool TXiNiveau::EstNiveauLycee(uint32_t ANumero) {
  return EstNiveauStdParmi(ANumero, OCN_Pre_2ND, OCN_Pre_TERMINALE);
}

void TXiNiveau::DesignerNiveau(int32_t ARang, uint32_t ANumero) {
  // Ranks count from 1 and slots from 0: rank 1 goes to slot 0. A rank of 0 has to stop here, as 0
  // - 1 cast to size_t would be a huge index.
  if (ARang < 1 || ARang > KNombreNiveauxDesignes) return;
  DesignerNumero(static_cast<size_t>(ARang - 1), ANumero);
}

uint32_t TXiNiveau::NiveauDesigne(int32_t ARang) const {
  if (ARang < 1 || ARang > KNombreNiveauxDesignes) return 0;
  return NumeroDesigne(static_cast<size_t>(ARang - 1));
}

int32_t TXiNiveau::GetRangNiveauDesigne(uint32_t ANumero) const {
  // Without this test, 0 would match the first slot that holds 0 and yield a rank.
  if (ANumero == 0) return 0;
  for (int32_t k = 1; k <= KNombreNiveauxDesignes; ++k)
    if (NiveauDesigne(k) == ANumero) return k;
  return 0;
}

uint32_t TXiNiveau::GetNumeroNiveauDuNomDeClasse(UStringView ANomClasse) const {
  if (ANomClasse.empty()) return 0;
  // The first character decides alone: "3B" gives the slot of OCN_Pre_3EME, and "5 ULIS" that of
  // OCN_Pre_5EME, even if the slot holds 0. The tests below see only names that start otherwise.
  if (const int32_t k = RangDuPremierCaractereNiveau(ANomClasse[0])) return NiveauDesigne(k);
  const UString LMajuscules = MajusculesLocale(ANomClasse);
  // "Sec 4" is cut to "Sec" and raised to "SEC"; a name shorter than three characters is compared
  // whole.
  if (MajusculesLocale(ANomClasse.substr(0, 3)) == u"SEC") return NiveauDesigne(OCN_Pre_2ND);
  // Both sides are raised to capitals, so the text is found in any case and anywhere in the name.
  if (LMajuscules.find(MajusculesLocale(Charger(RS_NiveauULIS))) != UString::npos)
    return NiveauDesigne(OCN_Pre_ULIS);
  return 0;
}

int32_t TXiNiveau::GetNombreMaxDemandeFamille(uint32_t ANumero, TypeEtape AEtape) const {
  const TypeNiveau* r = TrouverArticle(ANumero);
  // The step is checked before it indexes the array; an unknown level or a step past Etape2 gives
  // 0.
  return r && AEtape <= Etape2 ? r->NombreMaxDemandeFamille[AEtape] : 0;
}

UString TXiNiveau::GetLibelleAvecRang(uint32_t ANumero, bool AAvecRang) const {
  const TypeNiveau* r = TrouverArticle(ANumero);
  if (!r) return UString();
  UString s = r->Libelle;
  if (!AAvecRang) return s;
  // A level in no slot keeps its bare label. A label "3EME" at rank 4 becomes "3EME (4)".
  if (const int32_t k = GetRangNiveauDesigne(ANumero)) {
    s += u" (";
    // The digits are plain ASCII, so widening them one by one is exact.
    for (char c : std::to_string(k)) s += static_cast<char16_t>(c);
    s += u")";
  }
  return s;
}

bool EstClasseDeNiveauPredefini(TXiNiveau* ANiveaux, uint32_t ANumeroNiveauClasse,
                                TypeOrigineCreationNiveau AOrigine) {
  // A missing table or a class without a level gives false before the table is asked.
  return ANiveaux && ANumeroNiveauClasse != 0 &&
         ANiveaux->GetNumeroStd(AOrigine) == ANumeroNiveauClasse;
}

bool EstClasseDeTroisieme(TXiNiveau* ANiveaux, uint32_t ANumeroNiveauClasse) {
  return EstClasseDeNiveauPredefini(ANiveaux, ANumeroNiveauClasse, OCN_Pre_3EME);
}

bool EstClasseDeCollege(TXiNiveau* ANiveaux, uint32_t ANumeroNiveauClasse) {
  // A class level of 0 is refused further down, in EstNiveauStdParmi.
  return ANiveaux && ANiveaux->EstNiveauCollege(ANumeroNiveauClasse);
}

}  // namespace tessaron
