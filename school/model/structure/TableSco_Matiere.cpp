// The subjects table.
#include "school/model/structure/TableSco_Matiere.h"

#include <algorithm>

namespace tessaron {

namespace {

// The search key carries these two texts only; the other fields keep the defaults of TypeMatiere,
// so it suits an index that compares Libelle and Code and no other.
TypeMatiere CleMatiere(UStringView ALibelle, UStringView ACode) {
  TypeMatiere r;
  r.Libelle = UString(ALibelle);
  r.Code = UString(ACode);
  return r;
}

}  // namespace

// --- TXiMatiere_Base

TXiMatiere_Base::TXiMatiere_Base(TXiClientServeur_* ADisciplines, TXiMetaMatiere* AMetaMatieres)
    : TXiSco<TypeMatiere>(1), FDisciplines(ADisciplines), FMetaMatieres(AMetaMatieres) {
  // The label comes first so that ChercherParLibelle can search on it alone, while
  // ChercherParLibelleEtCode uses both fields.
  FIndexLibelleCode = CreerIndex(true, {u"Libelle", u"Code"});
  FIndexCode = CreerIndex(false, {u"Code"});
  FIndexCouleur = CreerIndex(false, {u"CouleurMatiere"});
  FIndexExtraite = CreerIndex(false, {u"!EstExtraite"});
  FIndexMetaMatiere = CreerIndex(false, {u"NumeroMetaMatiere"});
  // The filter is pure virtual in this class and TXiMatiere supplies it, so no row may be indexed
  // before the derived object is constructed.
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiMatiere_Base::FiltreIndexOrigineCreation);
  DeclarerIndexOrigine(FIndexOrigineCreation);
  FIndexDiscipline = CreerIndex(false, {u"NumeroDiscipline"});
}

void TXiMatiere_Base::DeclarerReferencements() {
  TXiSco<TypeMatiere>::DeclarerReferencements();
  // A null target leaves the reference undeclared, and the numbers held in the rows are then not
  // checked against it.
  if (FDisciplines) DeclarerReference({u"NumeroDiscipline"}, FDisciplines, true);
  if (FMetaMatieres) DeclarerReference({u"NumeroMetaMatiere"}, FMetaMatieres, true);
}

bool TXiMatiere_Base::EstMatiereNonDesigneeOuReservationSalle(uint32_t ANumero) {
  // Zero is refused first; otherwise an absent subject would equal a standard subject whose lookup
  // also gives 0.
  return ANumero != 0 && (ANumero == GetNumeroMatiereNonDesignee() ||
                          ANumero == GetNumeroMatiereReservationSalle());
}

uint32_t TXiMatiere_Base::ChercherParLibelleEtCode(UStringView ALibelle, UStringView ACode) {
  const TypeMatiere LCle = CleMatiere(ALibelle, ACode);
  return FIndexLibelleCode->Chercher(&LCle, 0);
}

// The approximate search uses the index only to reach one candidate. If the entry reached is
// ("Anglais", "ANG2") and the request is ("ANGLAIS", "ANG"), the codes differ and the result is 0;
// later entries are not tried.
uint32_t TXiMatiere_Base::ChercherMatiere(UStringView ALibelle, UStringView ACode, bool AApproche) {
  if (!AApproche) return ChercherParLibelleEtCode(ALibelle, ACode);
  const TypeMatiere LCle = CleMatiere(CleLibelleApproche(ALibelle), CleLibelleApproche(ACode));
  bool LTrouve = false;
  // LTrouve is not read: the key may have lost characters in the conversion, so the comparison
  // with the original texts below decides.
  const uint32_t n =
      FIndexLibelleCode->NumeroDeRang(FIndexLibelleCode->ChercherPosition(&LCle, 0, LTrouve));
  const TypeMatiere* r = TrouverArticle(n);
  return r && LibellesApprochesEgaux(r->Libelle, ALibelle) && LibellesApprochesEgaux(r->Code, ACode)
             ? n
             : 0;
}

uint32_t TXiMatiere_Base::ChercherParLibelle(UStringView ALibelle) {
  // The empty subject has an empty label too, and without this test it could be returned as a
  // match.
  if (ALibelle.empty()) return 0;
  const TypeMatiere LCle = CleMatiere(ALibelle, u"");
  // The count 1 limits the comparison to Libelle, so the empty Code in the key plays no part.
  return FIndexLibelleCode->Chercher(&LCle, 1);
}

std::vector<uint32_t> TXiMatiere_Base::ListerMatieresDeMetaMatiere(uint32_t AMetaMatiere) {
  TypeMatiere LCle;
  LCle.NumeroMetaMatiere = AMetaMatiere;
  return FIndexMetaMatiere->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiMatiere_Base::ListerMatieresDeDiscipline(uint32_t ADiscipline) {
  TypeMatiere LCle;
  LCle.NumeroDiscipline = ADiscipline;
  return FIndexDiscipline->ChercherNumeros(&LCle, 1);
}

// --- TXiMatiere

TXiMatiere::TXiMatiere(const IParametresPrevisionnel* AParametres, TXiClientServeur_* ADisciplines,
                       TXiMetaMatiere* AMetaMatieres)
    : TXiMatiere_Base(ADisciplines, AMetaMatieres), FParametres(AParametres) {}

void TXiMatiere::ValeursParDefaut(TypeMatiere& AEnregistrement) {
  // The inherited defaults go first, so the values set here prevail.
  TXiMatiere_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCMa_Utilisateur;
  AEnregistrement.CouleurMatiere = CCouleurMatiereDefaut;
  AEnregistrement.NumeroMetaMatiere = 0;
  AEnregistrement.NumeroDiscipline = 0;
  AEnregistrement.EffectifParGroupe =
      FParametres ? FParametres->GetNombreElevesParGroupeParDefaut() : 0;
  AEnregistrement.EstExtraite = false;
}

TypeModeIndexation TXiMatiere::FiltreIndexOrigineCreation(
    const TypeMatiere& AEnregistrement) const {
  // Several user's rows can coexist because they stay out of this index. Any other origin may
  // occur once, which lets a lookup by origin give a single subject.
  return AEnregistrement.OrigineCreation == OCMa_Utilisateur ? modeNonIndexe : modeUnique;
}

bool TXiMatiere::PeutModifier(uint32_t ANumero) {
  // The registered number is read at each call, so the protection follows SetNumeroMatiereVide;
  // other rows still have to pass the inherited check.
  return !EstNumeroDesigne(ANumero) && TXiMatiere_Base::PeutModifier(ANumero);
}

bool TXiMatiere::PeutSupprimer(uint32_t ANumero) {
  return !EstNumeroDesigne(ANumero) && TXiMatiere_Base::PeutSupprimer(ANumero);
}

int32_t TXiMatiere::NombreMatieresReelles() const {
  // The registration alone counts, not the texts of the rows: 12 rows with an empty subject
  // registered give 11, and 12 when none is.
  return NbArticles() - (NumeroMatiereVide() != 0 ? 1 : 0);
}

bool TXiMatiere::EstMatiereVide(const TypeMatiere& AEnregistrement) {
  // The record is judged by its content, without NumeroMatiereVide, so a row not yet in the table
  // can be tested. LibelleLong is ignored.
  return AEnregistrement.Code.empty() && AEnregistrement.Libelle.empty();
}

UString TXiMatiere::GetCode(uint32_t ANumero) const {
  const TypeMatiere* r = TrouverArticle(ANumero);
  return r ? r->Code : UString();
}

UString TXiMatiere::GetLibelle(uint32_t ANumero) const {
  const TypeMatiere* r = TrouverArticle(ANumero);
  return r ? r->Libelle : UString();
}

uint32_t TXiMatiere::GetNumeroMetaMatiere(uint32_t ANumero) const {
  const TypeMatiere* r = TrouverArticle(ANumero);
  return r ? r->NumeroMetaMatiere : 0;
}

TypeOrigineCreationMatiere TXiMatiere::GetOrigineCreation(uint32_t ANumero) const {
  const TypeMatiere* r = TrouverArticle(ANumero);
  return r ? r->OrigineCreation : OCMa_Utilisateur;
}

bool TXiMatiere::EstDOrigine(uint32_t ANumero,
                             std::initializer_list<TypeOrigineCreationMatiere> AOrigines) const {
  const TypeMatiere* r = TrouverArticle(ANumero);
  // An absent row fails even when AOrigines contains OCMa_Utilisateur, whereas GetOrigineCreation
  // reports that origin for it. An empty list gives false.
  return r && std::find(AOrigines.begin(), AOrigines.end(), r->OrigineCreation) != AOrigines.end();
}

bool TXiMatiere::EstLVE(uint32_t ANumero) const {
  const TypeMatiere* r = TrouverArticle(ANumero);
  // This reads the subject's own flag; EstMatiereLV1 goes through the meta-subject instead, so the
  // two can differ.
  return r && r->EstLVE;
}

bool TXiMatiere::EstMatiereLV1(uint32_t ANumero) {
  const uint32_t m = GetNumeroMetaMatiere(ANumero);
  // Zero covers both an absent subject and one without a meta-subject. The table pointer may be
  // null, and the answer is then false.
  return m != 0 && MetaMatieres() && MetaMatieres()->EstLV1(m);
}

}  // namespace tessaron
