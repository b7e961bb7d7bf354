// The competence framework, the acquisition levels and the pupils'
// results: keys, references and look-ups.
#include "school/model/grading/TablesScoCompetences.h"

#include <algorithm>
#include <unordered_map>

#include "school/model/core/TablesScoCommun.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/structure/TableSco_MetaMatiere.h"

namespace tessaron {

namespace {

// Chooses the index mode for an optional text field. A blank value maps to modeNonIndexe, so many
// records can leave the field empty without colliding with each other, while a filled one goes in
// under modeUnique.
TypeModeIndexation UniqueSiRenseigne(const UString& AValeur) {
  return AValeur.empty() ? modeNonIndexe : modeUnique;
}

// Prefix look-up shared by the listing methods. ANiveau is how many leading fields of the index
// take part, so with a key of pilier, palier and order, level 2 compares the first two. Fields of
// ACle beyond that level need not be set.
template <class T>
std::vector<uint32_t> Lister(TIndexComparaison_* AIndex, const T& ACle, int ANiveau) {
  return AIndex->ChercherNumeros(&ACle, ANiveau);
}

// Number 0 stands for "no record" in the look-ups of these tables, so the result of a failed
// search can be passed straight in and leaves the list unchanged.
void AjouterSiTrouve(std::vector<uint32_t>& AListe, uint32_t ANumero) {
  if (ANumero) AListe.push_back(ANumero);
}

// The results whose date d holds APremiere <= d <= ADerniere, ascending.
template <class T, class FDate>
std::vector<uint32_t> FiltrerEntreDates(const TXiSco<T>& ATable,
                                        const std::vector<uint32_t>& ANumeros, TDateTime APremiere,
                                        TDateTime ADerniere, FDate ADate) {
  std::vector<uint32_t> r;
  for (uint32_t n : ANumeros) {
    // ADate picks the date field, which differs between record types. Both bounds are kept: with
    // 10.0 and 12.0, a date of 12.0 passes and 12.5 does not. Reversed bounds give an empty list.
    const double d = double(ADate(ATable.Article(n)));
    if (double(APremiere) <= d && d <= double(ADerniere)) r.push_back(n);
  }
  // The order in which the index returned the numbers is dropped here: the result is ordered by
  // record number, not by date, since EnEnsemble sees only the numbers.
  return EnEnsemble(std::move(r));
}

}  // namespace

// --- TXiNiveauDAcquisition

TXiNiveauDAcquisition::TXiNiveauDAcquisition() {
  // The protected (predefined) levels are kept from deletion only; their
  // changes follow their own flag.
  ProtegerSuppressionSeulement();
  CreerIndex(true, {u"Ordre"});
  CreerIndex(true, {u"Libelle"});
  // The origin index goes through a filter method, so levels created by users stay out of it and
  // only the other origins are searchable by OrigineCreation.
  DeclarerIndexOrigine(
      CreerIndexDeclare({u"OrigineCreation"}, &TXiNiveauDAcquisition::FiltreIndexOrigineCreation));
}

// The base class fills the record first and the three assignments then override it. The user
// origin matters beyond display: it is the value that FiltreIndexOrigineCreation leaves out of the
// origin index.
void TXiNiveauDAcquisition::ValeursParDefaut(TypeNiveauDAcquisition& AEnregistrement) {
  TXiSco<TypeNiveauDAcquisition>::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCNDA_Utilisateur;
  AEnregistrement.ActifPour = {};
  // Without this flag PeutModifier would refuse a newly created level whatever the base class
  // answers.
  AEnregistrement.Modifiable = true;
}

// Three conditions must hold: the record exists, its own Modifiable flag is set, and the base
// class agrees. An unknown number therefore gives false, unlike the same method in the element and
// competence tables, which leave that case to the base class.
bool TXiNiveauDAcquisition::PeutModifier(uint32_t ANumero) {
  const TypeNiveauDAcquisition* r = TrouverArticle(ANumero);
  return r && r->Modifiable && TXiSco<TypeNiveauDAcquisition>::PeutModifier(ANumero);
}

// Several user levels can share OCNDA_Utilisateur because they are not indexed. Any other origin
// is indexed as unique, which lets a single number stand for each predefined level.
TypeModeIndexation TXiNiveauDAcquisition::FiltreIndexOrigineCreation(
    const TypeNiveauDAcquisition& AEnregistrement) const {
  return AEnregistrement.OrigineCreation == OCNDA_Utilisateur ? modeNonIndexe : modeUnique;
}

// An unknown level gives a default-constructed choice rather than an error, so a caller cannot
// tell it from a level whose ActifPour was left at its default.
TypeChoixValidationCompetence TXiNiveauDAcquisition::GetActifPour(uint32_t ANumero) const {
  const TypeNiveauDAcquisition* r = TrouverArticle(ANumero);
  return r ? r->ActifPour : TypeChoixValidationCompetence();
}

// --- TXiPalier

TXiPalier::TXiPalier() {
  CreerIndex(true, {u"Libelle"});
  FIndexCode = CreerIndex(true, {u"Code"});
  FIndexOrdre = CreerIndex(true, {u"Ordre"});
  // IdLPC is optional, so this index takes its mode per record from the filter; Code and Ordre are
  // indexed for every palier.
  FIndexIdLPC = CreerIndexDeclare({u"IdLPC"}, &TXiPalier::FiltreIndexIdLPC);
}

TypeModeIndexation TXiPalier::FiltreIndexIdLPC(const TypePalier& AEnregistrement) const {
  return UniqueSiRenseigne(AEnregistrement.IdLPC);
}

uint32_t TXiPalier::ChercherParCode(UStringView ACode) {
  // The search record is only a carrier for the key. Level 1 means Code alone is compared, so the
  // other fields can keep their defaults. The same pattern serves the other look-ups.
  TypePalier c;
  c.Code = UString(ACode);
  return FIndexCode->Chercher(&c, 1);
}

uint32_t TXiPalier::ChercherParOrdre(int32_t AOrdre) {
  TypePalier c;
  c.Ordre = AOrdre;
  return FIndexOrdre->Chercher(&c, 1);
}

// Blank identifiers are never in the filtered index, so an empty argument is answered with 0 at
// once. The search then goes through ChercherSiUnique, as do the other look-ups on an index whose
// mode varies by record.
uint32_t TXiPalier::ChercherParIdLPC(UStringView AIdLPC) {
  if (AIdLPC.empty()) return 0;
  TypePalier c;
  c.IdLPC = UString(AIdLPC);
  return ChercherSiUnique(FIndexIdLPC, c);
}

// The test asks which palier the code leads to and compares numbers, so it follows the index's own
// idea of equal codes. Zero has to be refused first: a failed ChercherParCode also gives 0, and 0
// would otherwise match an unknown code.
bool TXiPalier::EstPalierDeCode(uint32_t ANumero, UStringView ACode) {
  return ANumero != 0 && ArticleExiste(ANumero) && ANumero == ChercherParCode(ACode);
}

// --- TXiPilierDeCompetence

namespace {

// One row of the table that links a pilier's code to its predefined origin. Several rows may share
// an origin, but a code should appear once because the first match wins.
struct TCodePilier {
  const char16_t* Code;
  TypeOrigineCreationPilier Origine;
};
// Both OrigineDuCodePilier and EstPilierUtilisateur read this table, so adding a row changes the
// two together: the code gains an origin and piliers bearing it stop counting as user-made. Three
// codes lead to OCPIL_INFCOM.
const TCodePilier KCodesPiliers[] = {
    {u"LVE-A2", OCPIL_LVE_A2}, {u"LANGFRANC", OCPIL_LANGFRANC}, {u"MATH", OCPIL_MATH},
    {u"INFCOM", OCPIL_INFCOM}, {u"B2I Collège", OCPIL_INFCOM},  {u"B2I Lycée", OCPIL_INFCOM},
    {u"HUMAN", OCPIL_HUMAN},   {u"CIVIQ", OCPIL_CIVIQ},         {u"AUTOINI", OCPIL_AUTOINI},
    {u"CSCT", OCPIL_CSCT},
};

}  // namespace

// Matches the code exactly, accents and case included. "B2I Lycée" gives OCPIL_INFCOM, whereas
// "b2i lycée" matches no row and falls back to OCPIL_Utilisateur, as does an empty code.
TypeOrigineCreationPilier OrigineDuCodePilier(UStringView ACode) {
  for (const TCodePilier& c : KCodesPiliers)
    if (ACode == c.Code) return c.Origine;
  return OCPIL_Utilisateur;
}

TXiPilierDeCompetence::TXiPilierDeCompetence() {
  FIndexCode = CreerIndex(true, {u"Code"});
  CreerIndex(false, {u"Code", u"Libelle"});
  FIndexOrdre = CreerIndex(true, {u"Ordre"});
  // Piliers of user origin are filtered out of this index, so any number of them can coexist while
  // each predefined origin is held as unique.
  DeclarerIndexOrigine(
      CreerIndexDeclare({u"OrigineCreation"}, &TXiPilierDeCompetence::FiltreIndexOrigineCreation));
}

TypeModeIndexation TXiPilierDeCompetence::FiltreIndexOrigineCreation(
    const TypePilierDeCompetence& AEnregistrement) const {
  return AEnregistrement.OrigineCreation == OCPIL_Utilisateur ? modeNonIndexe : modeUnique;
}

uint32_t TXiPilierDeCompetence::ChercherParOrdre(int32_t AOrdre) {
  TypePilierDeCompetence c;
  c.Ordre = AOrdre;
  return FIndexOrdre->Chercher(&c, 1);
}

// Two searches in one. The exact form compares the code through the index. The approximate form
// looks up a normalised key, takes the single record at the resulting position and accepts it only
// if its code is equal in the approximate sense.
uint32_t TXiPilierDeCompetence::ChercherParCode(UStringView ACode, bool AApproche) {
  TypePilierDeCompetence c;
  if (!AApproche) {
    c.Code = UString(ACode);
    return FIndexCode->Chercher(&c, 1);
  }
  c.Code = CleLibelleApproche(ACode);
  bool LTrouve = false;
  // LTrouve is deliberately not consulted: the position is useful even without an exact hit, since
  // the stored code may differ from the normalised key. The comparison two lines below decides.
  const uint32_t n = FIndexCode->NumeroDeRang(FIndexCode->ChercherPosition(&c, 1, LTrouve));
  const TypePilierDeCompetence* r = TrouverArticle(n);
  // A position does not prove a match, because the search also yields one when the key is absent.
  // Without this check a neighbouring pilier could be returned for an unknown code.
  return r && LibellesApprochesEgaux(r->Code, ACode) ? n : 0;
}

// Judges by the Code field and not by OrigineCreation, so a pilier whose code is renamed to one in
// the table ceases to be a user pilier. An unknown number throws instead of returning false, so
// callers need a valid record.
bool TXiPilierDeCompetence::EstPilierUtilisateur(uint32_t ANumero) const {
  const TypePilierDeCompetence* r = TrouverArticle(ANumero);
  if (!r) throw EExceptionArticleInexistant(this, ANumero);
  for (const TCodePilier& c : KCodesPiliers)
    if (r->Code == c.Code) return false;
  return true;
}

// Collects the seven piliers named here, in this order, and skips those that the table does not
// hold. CSCT is in the code table but not in this list, so results built on it, such as
// ListerRelationsPalier3, do not include that pilier.
std::vector<uint32_t> TXiPilierDeCompetence::ListerPiliersPredefinis() {
  std::vector<uint32_t> r;
  for (uint32_t n : {GetNumeroPilierLANGFRANC(), GetNumeroPilierLVE_A2(), GetNumeroPilierMATH(),
                     GetNumeroPilierINFCOM(), GetNumeroPilierHUMAN(), GetNumeroPilierCIVIQ(),
                     GetNumeroPilierAUTOINI()})
    AjouterSiTrouve(r, n);
  return r;
}

// Returns a list of at most one number, so callers that work on lists need no special case when
// the pilier is absent.
std::vector<uint32_t> TXiPilierDeCompetence::ListerPiliersINFCOM() {
  std::vector<uint32_t> r;
  AjouterSiTrouve(r, GetNumeroPilierINFCOM());
  return r;
}

// --- TXiElementPilierDeCompetence

TXiElementPilierDeCompetence::TXiElementPilierDeCompetence(TXiPalier* APaliers,
                                                           TXiPilierDeCompetence* APiliers)
    : FPaliers(APaliers), FPiliers(APiliers) {
  // The field order serves three uses: all three fields find one element, the first two list a
  // pilier's elements within a palier, and Ordre last makes that list come out in framework order.
  // Moving a field would break the prefix searches.
  FIndexCle = CreerIndex(true, {u"NumeroPilierDeCompetence", u"NumeroPalier", u"Ordre"});
  FIndexPilier = CreerIndex(false, {u"NumeroPilierDeCompetence"});
  FIndexPalier = CreerIndex(false, {u"NumeroPalier"});
}

void TXiElementPilierDeCompetence::DeclarerReferencements() {
  TXiSco<TypeElementPilierDeCompetence>::DeclarerReferencements();
  // A null table pointer means the element table runs without that neighbour; the reference is
  // then simply not declared, and the permission tests below skip the pilier in the same way.
  if (FPaliers) DeclarerReference({u"NumeroPalier"}, FPaliers, false);
  if (FPiliers) DeclarerReference({u"NumeroPilierDeCompetence"}, FPiliers, false);
}

// An element can be changed only if its pilier can be too. When the record is not found or no
// pilier table was given, the base class's answer stands alone.
bool TXiElementPilierDeCompetence::PeutModifier(uint32_t ANumero) {
  const TypeElementPilierDeCompetence* r = TrouverArticle(ANumero);
  return TXiSco<TypeElementPilierDeCompetence>::PeutModifier(ANumero) &&
         (!r || !FPiliers || FPiliers->PeutModifier(r->NumeroPilierDeCompetence));
}

// Deletion follows the same chain as modification but asks the pilier about deletion, so a pilier
// that may be edited but not deleted still protects its elements from deletion.
bool TXiElementPilierDeCompetence::PeutSupprimer(uint32_t ANumero) {
  const TypeElementPilierDeCompetence* r = TrouverArticle(ANumero);
  return TXiSco<TypeElementPilierDeCompetence>::PeutSupprimer(ANumero) &&
         (!r || !FPiliers || FPiliers->PeutSupprimer(r->NumeroPilierDeCompetence));
}

// All three parts of the key are compared. The order number is only meaningful inside one pilier
// and palier, so order 2 under palier 1 and order 2 under palier 3 are different elements.
uint32_t TXiElementPilierDeCompetence::ChercherElement(uint32_t APilier, uint32_t APalier,
                                                       int32_t AOrdre) {
  TypeElementPilierDeCompetence c;
  c.NumeroPilierDeCompetence = APilier;
  c.NumeroPalier = APalier;
  c.Ordre = AOrdre;
  return FIndexCle->Chercher(&c, 3);
}

std::vector<uint32_t> TXiElementPilierDeCompetence::ListerElementsDuPalier(uint32_t APalier) {
  TypeElementPilierDeCompetence c;
  c.NumeroPalier = APalier;
  return Lister(FIndexPalier, c, 1);
}

std::vector<uint32_t> TXiElementPilierDeCompetence::ListerElementsDuPilier(uint32_t APilier) {
  TypeElementPilierDeCompetence c;
  c.NumeroPilierDeCompetence = APilier;
  return Lister(FIndexPilier, c, 1);
}

// Uses the first two fields of the full key rather than one of the single-field indexes, so the
// elements arrive by ascending Ordre. ListerCompetencesDuPilierEtPalier builds its own order on
// this.
std::vector<uint32_t> TXiElementPilierDeCompetence::ListerElementsDuPilierEtPalier(
    uint32_t APilier, uint32_t APalier) {
  TypeElementPilierDeCompetence c;
  c.NumeroPilierDeCompetence = APilier;
  c.NumeroPalier = APalier;
  return Lister(FIndexCle, c, 2);
}

// --- TXiCompetence

bool operator==(const TypeCompetence& A, const TypeCompetence& B) {
  // Ident takes part in the comparison, so two competences with the same texts and links but
  // different identities are not equal. A field added to the record must be added here as well, or
  // changes to it would go unnoticed.
  return A.Ident == B.Ident &&
         A.NumeroElementPilierDeCompetence == B.NumeroElementPilierDeCompetence &&
         A.Ordre == B.Ordre && A.CodeReference == B.CodeReference && A.Libelle == B.Libelle &&
         A.IdCompetence == B.IdCompetence && A.IdLPC == B.IdLPC;
}

TXiCompetence::TXiCompetence(TXiElementPilierDeCompetence* AElements) : FElements(AElements) {
  // Two indexes start with the element and differ in their second field: this one orders the
  // competences by Ordre, the next one by CodeReference. They back the two listing methods for an
  // element.
  FIndexElement = CreerIndex(true, {u"NumeroElementPilierDeCompetence", u"Ordre"});
  FIndexElementCode = CreerIndex(false, {u"NumeroElementPilierDeCompetence", u"CodeReference"});
  FIndexIdCompetence = CreerIndex(true, {u"IdCompetence"});
  FIndexIdLPC = CreerIndexDeclare({u"IdLPC"}, &TXiCompetence::FiltreIndexIdLPC);
}

void TXiCompetence::DeclarerReferencements() {
  TXiSco<TypeCompetence>::DeclarerReferencements();
  if (FElements) DeclarerReference({u"NumeroElementPilierDeCompetence"}, FElements, false);
}

// The check climbs the framework: the competence asks its element, which in turn asks its pilier.
// A pilier closed to changes thus closes everything below it, provided the tables are linked.
bool TXiCompetence::PeutModifier(uint32_t ANumero) {
  const TypeCompetence* r = TrouverArticle(ANumero);
  return TXiSco<TypeCompetence>::PeutModifier(ANumero) &&
         (!r || !FElements || FElements->PeutModifier(r->NumeroElementPilierDeCompetence));
}

// Climbs the same path for deletion. The base class is asked first, and a refusal there ends the
// test without consulting the element.
bool TXiCompetence::PeutSupprimer(uint32_t ANumero) {
  const TypeCompetence* r = TrouverArticle(ANumero);
  return TXiSco<TypeCompetence>::PeutSupprimer(ANumero) &&
         (!r || !FElements || FElements->PeutSupprimer(r->NumeroElementPilierDeCompetence));
}

TypeModeIndexation TXiCompetence::FiltreIndexIdLPC(const TypeCompetence& AEnregistrement) const {
  return UniqueSiRenseigne(AEnregistrement.IdLPC);
}

uint32_t TXiCompetence::ChercherCompetence(uint32_t AElement, int32_t AOrdre) {
  TypeCompetence c;
  c.NumeroElementPilierDeCompetence = AElement;
  c.Ordre = AOrdre;
  return FIndexElement->Chercher(&c, 2);
}

// IdCompetence is indexed for every record, so this search uses a plain Chercher on the index,
// while IdLPC may be blank and needs the filtered path just below.
uint32_t TXiCompetence::ChercherParIdCompetence(UStringView AIdCompetence) {
  TypeCompetence c;
  c.IdCompetence = UString(AIdCompetence);
  return FIndexIdCompetence->Chercher(&c, 1);
}

uint32_t TXiCompetence::ChercherParIdLPC(UStringView AIdLPC) {
  if (AIdLPC.empty()) return 0;
  TypeCompetence c;
  c.IdLPC = UString(AIdLPC);
  return ChercherSiUnique(FIndexIdLPC, c);
}

std::vector<uint32_t> TXiCompetence::ListerCompetencesDeLElement(uint32_t AElement) {
  TypeCompetence c;
  c.NumeroElementPilierDeCompetence = AElement;
  return Lister(FIndexElement, c, 1);
}

// Gives the same competences as ListerCompetencesDeLElement but sorted by CodeReference, because
// the other index is read. Pick the method by the order the caller needs.
std::vector<uint32_t> TXiCompetence::ListerCompetencesDeLElementParCode(uint32_t AElement) {
  TypeCompetence c;
  c.NumeroElementPilierDeCompetence = AElement;
  return Lister(FIndexElementCode, c, 1);
}

// Joins two prefix searches: the elements by their order, then each element's competences by
// theirs. With elements 8 then 3, holding 21, 20 and 5, the result is 21, 20, 5. It is left
// unsorted on purpose, since later listings rely on this framework order.
std::vector<uint32_t> TXiCompetence::ListerCompetencesDuPilierEtPalier(uint32_t APilier,
                                                                       uint32_t APalier) {
  std::vector<uint32_t> r;
  // The link from a pilier and palier to competences passes through the elements, so without that
  // table nothing can be found and the list is empty.
  if (!FElements) return r;
  for (uint32_t e : FElements->ListerElementsDuPilierEtPalier(APilier, APalier)) {
    const std::vector<uint32_t> LItems = ListerCompetencesDeLElement(e);
    r.insert(r.end(), LItems.begin(), LItems.end());
  }
  return r;
}

// --- TXiRelationItemNiveau

TXiRelationItemNiveau::TXiRelationItemNiveau(TXiClientServeur_* AItems,
                                             TXiClientServeur_* AMatieres,
                                             TXiClientServeur_* ANiveaux)
    : FItems(AItems), FMatieres(AMatieres), FNiveaux(ANiveaux) {
  // The language subject is part of the key, so one item can be tied to the same level several
  // times, once for each subject.
  CreerIndex(true, {u"NumeroNiveau", u"NumeroItem", u"NumeroMatiereLVE"});
  CreerIndex(false, {u"NumeroItem"});
  CreerIndex(false, {u"NumeroMatiereLVE"});
}

void TXiRelationItemNiveau::DeclarerReferencements() {
  TXiSco<TypeRelationItemNiveau>::DeclarerReferencements();
  if (FItems) DeclarerReference({u"NumeroItem"}, FItems, false);
  // The subject reference is declared with true while the item and level references get false, so
  // the three are not interchangeable when editing this list.
  if (FMatieres) DeclarerReference({u"NumeroMatiereLVE"}, FMatieres, true);
  if (FNiveaux) DeclarerReference({u"NumeroNiveau"}, FNiveaux, false);
}

// --- TXiRelationPalierPilierDeCompetence

TXiRelationPalierPilierDeCompetence::TXiRelationPalierPilierDeCompetence(
    TXiPalier* APaliers, TXiPilierDeCompetence* APiliers)
    : FPaliers(APaliers), FPiliers(APiliers) {
  // The pair is indexed in both directions because only leading fields can be searched: palier
  // first for the exact relation, pilier first to list everything a pilier is linked to.
  FIndexPalierPilier = CreerIndex(true, {u"NumeroPalier", u"NumeroPilierDeCompetence"});
  FIndexPilierPalier = CreerIndex(false, {u"NumeroPilierDeCompetence", u"NumeroPalier"});
  // Ranks are counted within each palier, so rank 1 can occur under every palier. This index also
  // supplies the sorted list on which ProchainOrdreDansPalier depends.
  FIndexOrdre = CreerIndex(true, {u"NumeroPalier", u"OrdreDansPalier"});
  CreerIndexDeclare({u"IdLPC"}, &TXiRelationPalierPilierDeCompetence::FiltreIndexIdLPC);
}

void TXiRelationPalierPilierDeCompetence::DeclarerReferencements() {
  TXiSco<TypeRelationPalierPilierDeCompetence>::DeclarerReferencements();
  if (FPaliers) DeclarerReference({u"NumeroPalier"}, FPaliers, false);
  if (FPiliers) DeclarerReference({u"NumeroPilierDeCompetence"}, FPiliers, false);
}

TypeModeIndexation TXiRelationPalierPilierDeCompetence::FiltreIndexIdLPC(
    const TypeRelationPalierPilierDeCompetence& AEnregistrement) const {
  return UniqueSiRenseigne(AEnregistrement.IdLPC);
}

uint32_t TXiRelationPalierPilierDeCompetence::ChercherRelation(uint32_t APalier, uint32_t APilier) {
  TypeRelationPalierPilierDeCompetence c;
  c.NumeroPalier = APalier;
  c.NumeroPilierDeCompetence = APilier;
  return FIndexPalierPilier->Chercher(&c, 2);
}

uint32_t TXiRelationPalierPilierDeCompetence::ChercherParOrdreDansPalier(uint32_t APalier,
                                                                         int32_t AOrdre) {
  TypeRelationPalierPilierDeCompetence c;
  c.NumeroPalier = APalier;
  c.OrdreDansPalier = AOrdre;
  return FIndexOrdre->Chercher(&c, 2);
}

// Reads the rank index and not the palier and pilier one, so the relations come out by
// OrdreDansPalier. Switching index would keep the same members but break the reading of the last
// one as the highest rank.
std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::ListerRelationsDuPalier(
    uint32_t APalier) {
  TypeRelationPalierPilierDeCompetence c;
  c.NumeroPalier = APalier;
  return Lister(FIndexOrdre, c, 1);
}

std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::ListerRelationsDuPilier(
    uint32_t APilier) {
  TypeRelationPalierPilierDeCompetence c;
  c.NumeroPilierDeCompetence = APilier;
  return Lister(FIndexPilierPalier, c, 1);
}

// An unknown relation answers false, the same as a relation without sub-items.
bool TXiRelationPalierPilierDeCompetence::EstAvecSousItems(uint32_t ANumero) const {
  const TypeRelationPalierPilierDeCompetence* r = TrouverArticle(ANumero);
  return r && r->AvecSousItems;
}

// The last relation of the sorted list carries the highest rank, and the next is one above it.
// Ranks 1, 2 and 5 give 6: gaps are not reused. A palier with no relations starts at 1.
int32_t TXiRelationPalierPilierDeCompetence::ProchainOrdreDansPalier(uint32_t APalier) {
  const std::vector<uint32_t> LRelations = ListerRelationsDuPalier(APalier);
  return LRelations.empty() ? 1 : Article(LRelations.back()).OrdreDansPalier + 1;
}

// Looks up the relation between palier 3 and each predefined pilier. Pairs that have no relation
// are skipped, so the list may be shorter than the list of piliers.
std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::ListerRelationsPalier3() {
  std::vector<uint32_t> r;
  if (!FPaliers || !FPiliers) return r;
  const uint32_t LP3 = FPaliers->GetNumeroPalier3();
  // If palier 3 is not in the table there is nothing to pair, and the loop would only search with
  // a zero key.
  if (LP3 == 0) return r;
  for (uint32_t p : FPiliers->ListerPiliersPredefinis())
    AjouterSiTrouve(r, ChercherRelation(LP3, p));
  // EnEnsemble reorders by relation number, so the sequence of ListerPiliersPredefinis is not
  // visible in the result.
  return EnEnsemble(std::move(r));
}

std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::ListerRelationsPaliers4Et5() {
  std::vector<uint32_t> r;
  if (!FPaliers || !FPiliers) return r;
  const uint32_t LP4 = FPaliers->GetNumeroPalier4(), LP5 = FPaliers->GetNumeroPalier5();
  const uint32_t LInfcom = FPiliers->GetNumeroPilierINFCOM(),
                 LLangue = FPiliers->GetNumeroPilierLVE_A2();
  // Only these three pairs count: palier 4 with INFCOM and with the language pilier, palier 5 with
  // the language pilier alone. The combination of palier 5 and INFCOM is left out.
  const std::pair<uint32_t, uint32_t> LCouples[] = {{LP4, LInfcom}, {LP4, LLangue}, {LP5, LLangue}};
  // Each pair is tested by itself, so one absent record removes only the pairs that use it.
  // Without palier 5, for example, the two palier 4 relations can still be found.
  for (const auto& [LPalier, LPilier] : LCouples)
    if (LPalier && LPilier) AjouterSiTrouve(r, ChercherRelation(LPalier, LPilier));
  return EnEnsemble(std::move(r));
}

// Scans the whole table, as no index covers the two flags. Both must be set: a relation that is
// read-only but did not come from XML is not listed, nor is an imported one that can be edited.
std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::ListerRelationsImporteesEnLectureSeule()
    const {
  std::vector<uint32_t> r;
  for (uint32_t n : GetNumerosArticles()) {
    const TypeRelationPalierPilierDeCompetence& x = Article(n);
    if (x.LectureSeule && x.DepuisXML) r.push_back(n);
  }
  return EnEnsemble(std::move(r));
}

// Returns pilier numbers, not relation numbers, and keeps them in the rank order of the palier,
// which is why the list does not go through EnEnsemble.
std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::ListerPiliersEnLectureSeuleDuPalier(
    uint32_t APalier) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerRelationsDuPalier(APalier)) {
    const TypeRelationPalierPilierDeCompetence& x = Article(n);
    if (x.LectureSeule) r.push_back(x.NumeroPilierDeCompetence);
  }
  return r;
}

// --- TXiSousItem

TXiSousItem::TXiSousItem(TXiCompetence* ACompetences) : FCompetences(ACompetences) {
  CreerIndex(false, {u"NumeroCompetence"});
  // The competence is part of the key, so the same label can be used under different competences.
  // Libelle comes first, which also groups equal labels together.
  CreerIndex(true, {u"Libelle", u"NumeroCompetence"});
  // Code is optional for a sub-item, so blank codes stay out of this index through the filter and
  // ChercherParCode must refuse an empty argument.
  FIndexCode = CreerIndexDeclare({u"Code"}, &TXiSousItem::FiltreIndexCode);
  FIndexCompetenceOrdre = CreerIndex(true, {u"NumeroCompetence", u"Ordre"});
  FIndexIdSousItem = CreerIndex(true, {u"IdSousItem"});
  CreerIndex(false, {u"Ordre"});
}

void TXiSousItem::DeclarerReferencements() {
  TXiSco<TypeSousItem>::DeclarerReferencements();
  if (FCompetences) DeclarerReference({u"NumeroCompetence"}, FCompetences, true);
}

TypeModeIndexation TXiSousItem::FiltreIndexCode(const TypeSousItem& AEnregistrement) const {
  return UniqueSiRenseigne(AEnregistrement.Code);
}

uint32_t TXiSousItem::ChercherParCode(UStringView ACode) {
  if (ACode.empty()) return 0;
  TypeSousItem LCle;
  LCle.Code = UString(ACode);
  return ChercherSiUnique(FIndexCode, LCle);
}

// Order numbers restart under each competence, so both fields are needed to find one sub-item.
uint32_t TXiSousItem::ChercherSousItem(uint32_t ACompetence, int32_t AOrdre) {
  TypeSousItem c;
  c.NumeroCompetence = ACompetence;
  c.Ordre = AOrdre;
  return FIndexCompetenceOrdre->Chercher(&c, 2);
}

uint32_t TXiSousItem::ChercherParIdSousItem(UStringView AIdSousItem) {
  TypeSousItem c;
  c.IdSousItem = UString(AIdSousItem);
  return FIndexIdSousItem->Chercher(&c, 1);
}

std::vector<uint32_t> TXiSousItem::ListerSousItemsDeLaCompetence(uint32_t ACompetence) {
  TypeSousItem c;
  c.NumeroCompetence = ACompetence;
  return Lister(FIndexCompetenceOrdre, c, 1);
}

// Extends the chain by one level: pilier and palier give the competences, and each of them gives
// its sub-items by Ordre. The outcome is a full walk in framework order, which
// ListerRelationsDeClasseSurPilierEtPalier uses to arrange its result.
std::vector<uint32_t> TXiSousItem::ListerSousItemsDuPilierEtPalier(uint32_t APilier,
                                                                   uint32_t APalier) {
  std::vector<uint32_t> r;
  if (!FCompetences) return r;
  for (uint32_t c : FCompetences->ListerCompetencesDuPilierEtPalier(APilier, APalier)) {
    const std::vector<uint32_t> LSousItems = ListerSousItemsDeLaCompetence(c);
    r.insert(r.end(), LSousItems.begin(), LSousItems.end());
  }
  return r;
}

// --- TXiRelationSousItemNiveau

TXiRelationSousItemNiveau::TXiRelationSousItemNiveau(TXiClientServeur_* ANiveaux,
                                                     TXiClientServeur_* ASousItems)
    : FNiveaux(ANiveaux), FSousItems(ASousItems) {
  // Level first and sub-item second allows a search by level or by the pair; finding the levels of
  // a given sub-item needs the second index, since a prefix search cannot start at the second
  // field.
  CreerIndex(true, {u"NumeroNiveau", u"NumeroSousItem"});
  CreerIndex(false, {u"NumeroSousItem"});
}

void TXiRelationSousItemNiveau::DeclarerReferencements() {
  TXiSco<TypeRelationSousItemNiveau>::DeclarerReferencements();
  if (FSousItems) DeclarerReference({u"NumeroSousItem"}, FSousItems, false);
  if (FNiveaux) DeclarerReference({u"NumeroNiveau"}, FNiveaux, false);
}

// --- TXiRelationClassePilierDeCompetence

TXiRelationClassePilierDeCompetence::TXiRelationClassePilierDeCompetence(
    TXiClientServeur_* AClasses, TXiPalier* APaliers, TXiPilierDeCompetence* APiliers)
    : FClasses(AClasses), FPaliers(APaliers), FPiliers(APiliers) {
  // A class may have the same pilier under several paliers, so palier closes the key. The first
  // one or two fields alone serve the class listings, while the next index turns the key round for
  // searches by pilier.
  FIndexClasse = CreerIndex(true, {u"NumeroClasse", u"NumeroPilierDeCompetence", u"NumeroPalier"});
  FIndexPilier = CreerIndex(false, {u"NumeroPilierDeCompetence", u"NumeroPalier", u"NumeroClasse"});
  FIndexPalier = CreerIndex(false, {u"NumeroPalier"});
}

void TXiRelationClassePilierDeCompetence::DeclarerReferencements() {
  TXiSco<TypeRelationClassePilierDeCompetence>::DeclarerReferencements();
  if (FClasses) DeclarerReference({u"NumeroClasse"}, FClasses, false);
  if (FPaliers) DeclarerReference({u"NumeroPalier"}, FPaliers, false);
  if (FPiliers) DeclarerReference({u"NumeroPilierDeCompetence"}, FPiliers, false);
}

uint32_t TXiRelationClassePilierDeCompetence::ChercherRelation(uint32_t AClasse, uint32_t APilier,
                                                               uint32_t APalier) {
  TypeRelationClassePilierDeCompetence c;
  c.NumeroClasse = AClasse;
  c.NumeroPilierDeCompetence = APilier;
  c.NumeroPalier = APalier;
  return FIndexClasse->Chercher(&c, 3);
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::ListerRelationsDeLaClasse(
    uint32_t AClasse) {
  TypeRelationClassePilierDeCompetence c;
  c.NumeroClasse = AClasse;
  return Lister(FIndexClasse, c, 1);
}

// Compares class and pilier only, so every palier linked to that pair is returned, in palier
// order.
std::vector<uint32_t> TXiRelationClassePilierDeCompetence::ListerRelationsDeLaClasseSurPilier(
    uint32_t AClasse, uint32_t APilier) {
  TypeRelationClassePilierDeCompetence c;
  c.NumeroClasse = AClasse;
  c.NumeroPilierDeCompetence = APilier;
  return Lister(FIndexClasse, c, 2);
}

// If the language pilier does not exist, the result is empty. Searching with pilier 0 instead
// would ask for a different thing, namely relations without a pilier.
std::vector<uint32_t> TXiRelationClassePilierDeCompetence::ListerRelationsDeLaClasseSurPilierLVE_A2(
    uint32_t AClasse) {
  const uint32_t p = FPiliers ? FPiliers->GetNumeroPilierLVE_A2() : 0;
  return p ? ListerRelationsDeLaClasseSurPilier(AClasse, p) : std::vector<uint32_t>();
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::ListerRelationsDuPilier(
    uint32_t APilier) {
  TypeRelationClassePilierDeCompetence c;
  c.NumeroPilierDeCompetence = APilier;
  return Lister(FIndexPilier, c, 1);
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::ListerRelationsDuPilierEtPalier(
    uint32_t APilier, uint32_t APalier) {
  TypeRelationClassePilierDeCompetence c;
  c.NumeroPilierDeCompetence = APilier;
  c.NumeroPalier = APalier;
  return Lister(FIndexPilier, c, 2);
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::ListerRelationsDuPalier(
    uint32_t APalier) {
  TypeRelationClassePilierDeCompetence c;
  c.NumeroPalier = APalier;
  return Lister(FIndexPalier, c, 1);
}

// The pilier index sorts by palier before class, so the same class can reappear further along and
// comparing with the last entry is not enough. Class 4 and 7 under palier 1, then 4 under palier
// 2, gives 4, 7. First appearance sets the order.
std::vector<uint32_t> TXiRelationClassePilierDeCompetence::ListerClassesDuPilier(uint32_t APilier) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerRelationsDuPilier(APilier)) {
    const uint32_t k = Article(n).NumeroClasse;
    if (std::find(r.begin(), r.end(), k) == r.end()) r.push_back(k);
  }
  return r;
}

// --- TXiRelationElevePilierDeCompetence

TXiRelationElevePilierDeCompetence::TXiRelationElevePilierDeCompetence(
    TXiClientServeur_* AEleves, TXiClientServeur_* ANiveaux, TXiClientServeur_* APaliers,
    TXiPilierDeCompetence* APiliers, TXiClientServeur_* AServices)
    : FEleves(AEleves),
      FNiveaux(ANiveaux),
      FPaliers(APaliers),
      FPiliers(APiliers),
      FServices(AServices) {
  // The service belongs to the key, so a pupil can hold several results for one pilier and palier,
  // one per service. The leading fields, in this order, also feed the listings by pupil, by pupil
  // and pilier, and by pupil, pilier and palier.
  FIndexCle = CreerIndex(
      true, {u"NumeroEleve", u"NumeroPilierDeCompetence", u"NumeroPalier", u"NumeroService"});
  FIndexPilier = CreerIndex(false, {u"NumeroPilierDeCompetence", u"NumeroPalier", u"NumeroEleve"});
  FIndexService = CreerIndex(false, {u"NumeroService"});
  FIndexNiveau = CreerIndex(false, {u"NumeroNiveauDAcquisition"});
  FIndexPalier = CreerIndex(false, {u"NumeroPalier"});
}

void TXiRelationElevePilierDeCompetence::DeclarerReferencements() {
  TXiSco<TypeRelationElevePilierDeCompetence>::DeclarerReferencements();
  if (FEleves) DeclarerReference({u"NumeroEleve"}, FEleves, false);
  // The level and service references are declared with true, the others with false. A relation can
  // exist with level 0, as EstRenseignee shows by testing for it.
  if (FNiveaux) DeclarerReference({u"NumeroNiveauDAcquisition"}, FNiveaux, true);
  if (FPaliers) DeclarerReference({u"NumeroPalier"}, FPaliers, false);
  if (FPiliers) DeclarerReference({u"NumeroPilierDeCompetence"}, FPiliers, false);
  if (FServices) DeclarerReference({u"NumeroService"}, FServices, true);
}

// The service is matched exactly, 0 included: a search with service 0 does not find the result
// stored under service 12. To get the results of all services, use
// ListerRelationsDeLEleveSurPilierEtPalier.
uint32_t TXiRelationElevePilierDeCompetence::ChercherRelation(uint32_t AEleve, uint32_t APilier,
                                                              uint32_t APalier, uint32_t AService) {
  TypeRelationElevePilierDeCompetence c;
  c.NumeroEleve = AEleve;
  c.NumeroPilierDeCompetence = APilier;
  c.NumeroPalier = APalier;
  c.NumeroService = AService;
  return FIndexCle->Chercher(&c, 4);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ListerRelationsDeLEleve(uint32_t AEleve) {
  TypeRelationElevePilierDeCompetence c;
  c.NumeroEleve = AEleve;
  return Lister(FIndexCle, c, 1);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ListerRelationsDuNiveauDAcquisition(
    uint32_t ANiveau) {
  TypeRelationElevePilierDeCompetence c;
  c.NumeroNiveauDAcquisition = ANiveau;
  return Lister(FIndexNiveau, c, 1);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ListerRelationsDuPalier(
    uint32_t APalier) {
  TypeRelationElevePilierDeCompetence c;
  c.NumeroPalier = APalier;
  return Lister(FIndexPalier, c, 1);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ListerRelationsDuPilier(
    uint32_t APilier) {
  TypeRelationElevePilierDeCompetence c;
  c.NumeroPilierDeCompetence = APilier;
  return Lister(FIndexPilier, c, 1);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ListerRelationsDuService(
    uint32_t AService) {
  TypeRelationElevePilierDeCompetence c;
  c.NumeroService = AService;
  return Lister(FIndexService, c, 1);
}

// A relation counts as filled in when it has a level or an observation; either is enough. One with
// level 0 and a comment is therefore filled in, while an unknown number is not.
bool TXiRelationElevePilierDeCompetence::EstRenseignee(uint32_t ANumero) const {
  const TypeRelationElevePilierDeCompetence* r = TrouverArticle(ANumero);
  return r && (r->NumeroNiveauDAcquisition != 0 || !r->Observation.empty());
}

// Zero has two meanings here, an unknown relation or one without a level, so test existence
// separately if the difference matters.
uint32_t TXiRelationElevePilierDeCompetence::GetNumeroNiveauDAcquisition(uint32_t ANumero) const {
  const TypeRelationElevePilierDeCompetence* r = TrouverArticle(ANumero);
  return r ? r->NumeroNiveauDAcquisition : 0;
}

uint32_t TXiRelationElevePilierDeCompetence::GetNumeroPilierDeCompetence(uint32_t ANumero) const {
  const TypeRelationElevePilierDeCompetence* r = TrouverArticle(ANumero);
  return r ? r->NumeroPilierDeCompetence : 0;
}

// The key sorts by pupil and then by pilier, so relations on the same pilier sit next to each
// other and a comparison with the last entry removes repeats. Piliers 2, 2, 5 give 2, 5. Listing
// from another index would break this.
std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ListerPiliersDeLEleve(uint32_t AEleve) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerRelationsDeLEleve(AEleve)) {
    const uint32_t p = Article(n).NumeroPilierDeCompetence;
    if (r.empty() || r.back() != p) r.push_back(p);
  }
  return r;
}

// Leaves the service out by stopping at the third field, so all the services' results for that
// pupil, pilier and palier are returned together.
std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ListerRelationsDeLEleveSurPilierEtPalier(
    uint32_t AEleve, uint32_t APilier, uint32_t APalier) {
  TypeRelationElevePilierDeCompetence c;
  c.NumeroEleve = AEleve;
  c.NumeroPilierDeCompetence = APilier;
  c.NumeroPalier = APalier;
  return Lister(FIndexCle, c, 3);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ListerRelationsDeLEleveSurPilier(
    uint32_t AEleve, uint32_t APilier) {
  TypeRelationElevePilierDeCompetence c;
  c.NumeroEleve = AEleve;
  c.NumeroPilierDeCompetence = APilier;
  return Lister(FIndexCle, c, 2);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ListerRelationsDeLEleveSurPalier(
    uint32_t AEleve, uint32_t APalier) {
  std::vector<uint32_t> r;
  // A zero pupil or palier cannot name a record, so the walk over the piliers is not started.
  if (AEleve == 0 || APalier == 0) return r;
  // No index starts with pupil and palier, so the search runs once per pilier of the pupil, using
  // the whole pilier key. ListerPiliersDeLEleve must give each pilier once, or its relations would
  // be added twice. The result is grouped by pilier.
  for (uint32_t p : ListerPiliersDeLEleve(AEleve)) {
    TypeRelationElevePilierDeCompetence c;
    c.NumeroPilierDeCompetence = p;
    c.NumeroPalier = APalier;
    c.NumeroEleve = AEleve;
    const std::vector<uint32_t> x = Lister(FIndexPilier, c, 3);
    r.insert(r.end(), x.begin(), x.end());
  }
  return r;
}

std::vector<uint32_t>
TXiRelationElevePilierDeCompetence::ListerRelationsDeLEleveSurPilierLangueVivante(uint32_t AEleve) {
  // A missing pilier table and an absent language pilier both end up as 0, and both lead to an
  // empty list.
  const uint32_t p = FPiliers ? FPiliers->GetNumeroPilierLVE_A2() : 0;
  return p ? ListerRelationsDeLEleveSurPilier(AEleve, p) : std::vector<uint32_t>();
}

std::vector<uint32_t>
TXiRelationElevePilierDeCompetence::ListerRelationsDeLEleveSurPilierLangueVivanteEtPalier(
    uint32_t AEleve, uint32_t APalier) {
  const uint32_t p = FPiliers ? FPiliers->GetNumeroPilierLVE_A2() : 0;
  return p ? ListerRelationsDeLEleveSurPilierEtPalier(AEleve, p, APalier) : std::vector<uint32_t>();
}

// --- The results under a pillar record.

namespace {

// Declares the references common to the competence, element and sub-item results. AChampCible
// names the field that points to ACibles.Cibles, the one target that differs between them, and
// AAvecAuteur is true only where the record stores who entered the result.
template <class T>
void DeclarerReferencesResultat(TXiSco<T>& ATable, const TCiblesResultatEleve& ACibles,
                                const char16_t* AChampCible, bool AAvecAuteur) {
  if (ACibles.Eleves) ATable.DeclarerReference({u"NumeroEleve"}, ACibles.Eleves, false);
  if (ACibles.Niveaux)
    ATable.DeclarerReference({u"NumeroNiveauDAcquisition"}, ACibles.Niveaux, true);
  if (ACibles.RelationsPilier)
    ATable.DeclarerReference({u"NumeroRelationElevePilier"}, ACibles.RelationsPilier, false);
  if (ACibles.Cibles) ATable.DeclarerReference({AChampCible}, ACibles.Cibles, false);
  // The author is described by two fields, a number and a kind, so this reference goes through its
  // own helper instead of the single-field declaration used above.
  if (AAvecAuteur) DeclarerReferenceIndividuAuteur(ATable, u"NumeroIndividu", u"GenreIndividu");
}

}  // namespace

// The parameters are not in the order of FCibles: the initialiser lists pupils, levels, pilier
// relations and then the items as the target. Swapping two generic table pointers there would
// still compile and attach the references to the wrong tables.
TXiRelationEleveCompetence::TXiRelationEleveCompetence(
    TXiCompetence* AItems, TXiClientServeur_* AEleves, TXiClientServeur_* ANiveaux,
    TXiRelationElevePilierDeCompetence* ARelationsPilier)
    : FCibles{AEleves, ANiveaux, ARelationsPilier, AItems} {
  CreerIndex(true, {u"NumeroEleve", u"NumeroCompetence", u"NumeroRelationElevePilier"});
  FIndexItem = CreerIndex(false, {u"NumeroCompetence", u"NumeroEleve"});
  // Under one pilier relation the results are sorted by pupil and then competence. The element and
  // sub-item tables put the target before the pupil, so their lists for a pilier relation are
  // ordered differently.
  FIndexPilier =
      CreerIndex(false, {u"NumeroRelationElevePilier", u"NumeroEleve", u"NumeroCompetence"});
  FIndexNiveau = CreerIndex(false, {u"NumeroNiveauDAcquisition"});
  FIndexIndividu = CreerIndex(false, {u"GenreIndividu", u"NumeroIndividu"});
}

void TXiRelationEleveCompetence::DeclarerReferencements() {
  TXiSco<TypeRelationEleveCompetence>::DeclarerReferencements();
  DeclarerReferencesResultat(*this, FCibles, u"NumeroCompetence", true);
}

std::vector<uint32_t> TXiRelationEleveCompetence::ListerRelationsDeLaCompetence(uint32_t AItem) {
  TypeRelationEleveCompetence c;
  c.NumeroCompetence = AItem;
  return Lister(FIndexItem, c, 1);
}

std::vector<uint32_t> TXiRelationEleveCompetence::ListerRelationsDuNiveauDAcquisition(
    uint32_t ANiveau) {
  TypeRelationEleveCompetence c;
  c.NumeroNiveauDAcquisition = ANiveau;
  return Lister(FIndexNiveau, c, 1);
}

// Kind and number are compared together, because the same number under another kind designates a
// different author. The index puts the kind first, and both fields must be set at level 2.
std::vector<uint32_t> TXiRelationEleveCompetence::ListerRelationsDeLIndividu(
    uint32_t AIndividu, TypeGenreIndividuAuteur AGenre) {
  TypeRelationEleveCompetence c;
  c.GenreIndividu = AGenre;
  c.NumeroIndividu = AIndividu;
  return Lister(FIndexIndividu, c, 2);
}

std::vector<uint32_t> TXiRelationEleveCompetence::ListerRelationsDeLaRelationElevePilier(
    uint32_t ARelation) {
  TypeRelationEleveCompetence c;
  c.NumeroRelationElevePilier = ARelation;
  return Lister(FIndexPilier, c, 1);
}

// No index covers the date, so the author's whole list is fetched and then narrowed. The result is
// therefore ordered by record number and not by evaluation date.
std::vector<uint32_t> TXiRelationEleveCompetence::ListerRelationsDeLIndividuEntreDates(
    uint32_t AIndividu, TypeGenreIndividuAuteur AGenre, TDateTime APremiere, TDateTime ADerniere) {
  return FiltrerEntreDates(*this, ListerRelationsDeLIndividu(AIndividu, AGenre), APremiere,
                           ADerniere,
                           [](const TypeRelationEleveCompetence& x) { return x.DateEvaluation; });
}

// The same four-part layout as the competence results, with the elements as target. This table has
// no author index, in step with the false passed for the author when its references are declared.
TXiRelationEleveElementPilier::TXiRelationEleveElementPilier(
    TXiClientServeur_* AElements, TXiClientServeur_* AEleves, TXiClientServeur_* ANiveaux,
    TXiRelationElevePilierDeCompetence* ARelationsPilier)
    : FCibles{AEleves, ANiveaux, ARelationsPilier, AElements} {
  CreerIndex(true, {u"NumeroEleve", u"NumeroElementPilier", u"NumeroRelationElevePilier"});
  FIndexPilier =
      CreerIndex(false, {u"NumeroRelationElevePilier", u"NumeroElementPilier", u"NumeroEleve"});
  FIndexElement = CreerIndex(false, {u"NumeroElementPilier"});
  FIndexNiveau = CreerIndex(false, {u"NumeroNiveauDAcquisition"});
}

void TXiRelationEleveElementPilier::DeclarerReferencements() {
  TXiSco<TypeRelationEleveElementPilier>::DeclarerReferencements();
  DeclarerReferencesResultat(*this, FCibles, u"NumeroElementPilier", false);
}

std::vector<uint32_t> TXiRelationEleveElementPilier::ListerRelationsDeLElementPilier(
    uint32_t AElement) {
  TypeRelationEleveElementPilier c;
  c.NumeroElementPilier = AElement;
  return Lister(FIndexElement, c, 1);
}

std::vector<uint32_t> TXiRelationEleveElementPilier::ListerRelationsDuNiveauDAcquisition(
    uint32_t ANiveau) {
  TypeRelationEleveElementPilier c;
  c.NumeroNiveauDAcquisition = ANiveau;
  return Lister(FIndexNiveau, c, 1);
}

std::vector<uint32_t> TXiRelationEleveElementPilier::ListerRelationsDeLaRelationElevePilier(
    uint32_t ARelation) {
  TypeRelationEleveElementPilier c;
  c.NumeroRelationElevePilier = ARelation;
  return Lister(FIndexPilier, c, 1);
}

// The sub-items come last both here and in FCibles, unlike in the two constructors above, where
// the target table is the first parameter.
TXiRelationEleveSousItem::TXiRelationEleveSousItem(
    TXiClientServeur_* AEleves, TXiClientServeur_* ANiveaux,
    TXiRelationElevePilierDeCompetence* ARelationsPilier, TXiSousItem* ASousItems)
    : FCibles{AEleves, ANiveaux, ARelationsPilier, ASousItems} {
  FIndexEleve = CreerIndex(true, {u"NumeroEleve", u"NumeroSousItem", u"NumeroRelationElevePilier"});
  FIndexPilier =
      CreerIndex(false, {u"NumeroRelationElevePilier", u"NumeroSousItem", u"NumeroEleve"});
  FIndexNiveau = CreerIndex(false, {u"NumeroNiveauDAcquisition"});
  FIndexIndividu = CreerIndex(false, {u"GenreIndividu", u"NumeroIndividu"});
  FIndexSousItem = CreerIndex(false, {u"NumeroSousItem"});
}

void TXiRelationEleveSousItem::DeclarerReferencements() {
  TXiSco<TypeRelationEleveSousItem>::DeclarerReferencements();
  DeclarerReferencesResultat(*this, FCibles, u"NumeroSousItem", true);
}

// Relies on the pupil being the first field of the main key, so no separate pupil index is needed;
// results follow sub-item order.
std::vector<uint32_t> TXiRelationEleveSousItem::ListerRelationsDeLEleve(uint32_t AEleve) {
  TypeRelationEleveSousItem c;
  c.NumeroEleve = AEleve;
  return Lister(FIndexEleve, c, 1);
}

std::vector<uint32_t> TXiRelationEleveSousItem::ListerRelationsDuNiveauDAcquisition(
    uint32_t ANiveau) {
  TypeRelationEleveSousItem c;
  c.NumeroNiveauDAcquisition = ANiveau;
  return Lister(FIndexNiveau, c, 1);
}

std::vector<uint32_t> TXiRelationEleveSousItem::ListerRelationsDeLIndividu(
    uint32_t AIndividu, TypeGenreIndividuAuteur AGenre) {
  TypeRelationEleveSousItem c;
  c.GenreIndividu = AGenre;
  c.NumeroIndividu = AIndividu;
  return Lister(FIndexIndividu, c, 2);
}

std::vector<uint32_t> TXiRelationEleveSousItem::ListerRelationsDeLaRelationElevePilier(
    uint32_t ARelation) {
  TypeRelationEleveSousItem c;
  c.NumeroRelationElevePilier = ARelation;
  return Lister(FIndexPilier, c, 1);
}

std::vector<uint32_t> TXiRelationEleveSousItem::ListerRelationsDuSousItem(uint32_t ASousItem) {
  TypeRelationEleveSousItem c;
  c.NumeroSousItem = ASousItem;
  return Lister(FIndexSousItem, c, 1);
}

// Works like the competence version but reads the field named Date, where the other record uses
// DateEvaluation.
std::vector<uint32_t> TXiRelationEleveSousItem::ListerRelationsDeLIndividuEntreDates(
    uint32_t AIndividu, TypeGenreIndividuAuteur AGenre, TDateTime APremiere, TDateTime ADerniere) {
  return FiltrerEntreDates(*this, ListerRelationsDeLIndividu(AIndividu, AGenre), APremiere,
                           ADerniere, [](const TypeRelationEleveSousItem& x) { return x.Date; });
}

// --- TXiRelationEvaluationSousItem

TXiRelationEvaluationSousItem::TXiRelationEvaluationSousItem(TXiCompetence* AItems,
                                                             TXiClientServeur_* AElements,
                                                             TXiEvaluation* AEvaluations,
                                                             TXiSousItem* ASousItems)
    : FItems(AItems), FElements(AElements), FEvaluations(AEvaluations), FSousItems(ASousItems) {
  FIndexEvaluationSousItem =
      CreerIndex(false, {u"GenreEvaluation", u"NumeroEvaluation", u"NumeroSousItem"});
  // Each target has its own index that starts with the target and continues with kind and
  // evaluation. A search at level 1 takes all kinds, at level 2 a single one.
  FIndexSousItem = CreerIndex(false, {u"NumeroSousItem", u"GenreEvaluation", u"NumeroEvaluation"});
  CreerIndex(false, {u"GenreEvaluation", u"NumeroEvaluation", u"NumeroCompetence"});
  FIndexCompetence =
      CreerIndex(false, {u"NumeroCompetence", u"GenreEvaluation", u"NumeroEvaluation"});
  CreerIndex(false, {u"GenreEvaluation", u"NumeroEvaluation", u"NumeroElementPilierDeCompetence"});
  FIndexElement = CreerIndex(
      false, {u"NumeroElementPilierDeCompetence", u"GenreEvaluation", u"NumeroEvaluation"});
  // The full key holds all three target fields. Since an accepted record fills just one of them,
  // the other two are 0 and the same evaluation can still have one entry per target.
  FIndexCle = CreerIndex(true, {u"GenreEvaluation", u"NumeroEvaluation", u"NumeroSousItem",
                                u"NumeroCompetence", u"NumeroElementPilierDeCompetence"});
}

void TXiRelationEvaluationSousItem::DeclarerReferencements() {
  TXiSco<TypeRelationEvaluationSousItem>::DeclarerReferencements();
  // The three target references are passed true, which suits records in which two of the three
  // fields stay at 0.
  if (FItems) DeclarerReference({u"NumeroCompetence"}, FItems, true);
  if (FElements) DeclarerReference({u"NumeroElementPilierDeCompetence"}, FElements, true);
  if (FSousItems) DeclarerReference({u"NumeroSousItem"}, FSousItems, true);
  // NumeroEvaluation has no fixed table: GenreEvaluation decides which one it refers to. The two
  // fields must be read together everywhere in this class.
  DeclarerReferenceParGenre(InfoType<TypeGenreEvaluation>(), false, false, u"GenreEvaluation",
                            {u"NumeroEvaluation"});
}

// Adds up three tests as 0 or 1 and wants exactly 1. Sub-item 12 alone gives 1 and is accepted;
// sub-item 12 with competence 5 gives 2, and no target at all gives 0, so both are refused.
bool TXiRelationEvaluationSousItem::EstCibleUnique(
    const TypeRelationEvaluationSousItem& AEnregistrement) {
  return (AEnregistrement.NumeroSousItem != 0) + (AEnregistrement.NumeroCompetence != 0) +
             (AEnregistrement.NumeroElementPilierDeCompetence != 0) ==
         1;
}

// The common gate for reading an entry: null means either that the number is unknown or that its
// targets break the one-target rule. The getters below go through it and so treat both cases
// alike.
const TypeRelationEvaluationSousItem* TXiRelationEvaluationSousItem::EntreeSaine(
    uint32_t ANumero) const {
  const TypeRelationEvaluationSousItem* r = TrouverArticle(ANumero);
  return r && EstCibleUnique(*r) ? r : nullptr;
}

// Works on its own copy of the list and keeps the remaining numbers in their order, so the index
// order survives the filtering.
std::vector<uint32_t> TXiRelationEvaluationSousItem::Saines(std::vector<uint32_t> ANumeros) const {
  std::erase_if(ANumeros, [this](uint32_t n) { return !EntreeSaine(n); });
  return ANumeros;
}

// Inside this class the name hides the template of the same name at the top, so the listing
// methods here drop entries that fail the one-target rule. Calling ChercherNumeros directly would
// bypass that.
std::vector<uint32_t> TXiRelationEvaluationSousItem::Lister(
    TIndexComparaison_* AIndex, const TypeRelationEvaluationSousItem& ACle, int ANiveau) const {
  return Saines(AIndex->ChercherNumeros(&ACle, ANiveau));
}

uint32_t TXiRelationEvaluationSousItem::ChercherRelation(TypeGenreEvaluation AGenre,
                                                         uint32_t AEvaluation, uint32_t ASousItem,
                                                         uint32_t AItem, uint32_t AElement) {
  TypeRelationEvaluationSousItem c;
  c.GenreEvaluation = AGenre;
  c.NumeroEvaluation = AEvaluation;
  c.NumeroSousItem = ASousItem;
  c.NumeroCompetence = AItem;
  c.NumeroElementPilierDeCompetence = AElement;
  // Refuses a request that names no target or more than one before searching, in line with the
  // listings, which never return such entries.
  if (!EstCibleUnique(c)) return 0;
  return FIndexCle->Chercher(&c, 5);
}

// Stops after kind and evaluation, so entries on sub-items, competences and elements all come
// back, sorted by the rest of the key.
std::vector<uint32_t> TXiRelationEvaluationSousItem::ListerRelationsDeLEvaluation(
    TypeGenreEvaluation AGenre, uint32_t AEvaluation) {
  TypeRelationEvaluationSousItem c;
  c.GenreEvaluation = AGenre;
  c.NumeroEvaluation = AEvaluation;
  return Lister(FIndexCle, c, 2);
}

std::vector<uint32_t> TXiRelationEvaluationSousItem::ListerRelationsDuSousItem(uint32_t ASousItem) {
  // Entries aimed at a competence or an element store 0 as their sub-item, so a search for 0 would
  // return all of those. The two methods that follow guard against 0 for the same reason.
  if (ASousItem == 0) return {};
  TypeRelationEvaluationSousItem c;
  c.NumeroSousItem = ASousItem;
  return Lister(FIndexSousItem, c, 1);
}

std::vector<uint32_t> TXiRelationEvaluationSousItem::ListerRelationsDeLaCompetence(uint32_t AItem) {
  if (AItem == 0) return {};
  TypeRelationEvaluationSousItem c;
  c.NumeroCompetence = AItem;
  return Lister(FIndexCompetence, c, 1);
}

std::vector<uint32_t> TXiRelationEvaluationSousItem::ListerRelationsDeLElementPilier(
    uint32_t AElement) {
  if (AElement == 0) return {};
  TypeRelationEvaluationSousItem c;
  c.NumeroElementPilierDeCompetence = AElement;
  return Lister(FIndexElement, c, 1);
}

// Level 2 keeps a single kind of evaluation. Unlike the listing without a kind, which follows the
// index, this one is put in record number order by EnEnsemble.
std::vector<uint32_t> TXiRelationEvaluationSousItem::ListerRelationsDuSousItemDeGenre(
    TypeGenreEvaluation AGenre, uint32_t ASousItem) {
  if (ASousItem == 0) return {};
  TypeRelationEvaluationSousItem c;
  c.NumeroSousItem = ASousItem;
  c.GenreEvaluation = AGenre;
  return EnEnsemble(Lister(FIndexSousItem, c, 2));
}

std::vector<uint32_t> TXiRelationEvaluationSousItem::ListerRelationsDeLaCompetenceDeGenre(
    TypeGenreEvaluation AGenre, uint32_t AItem) {
  if (AItem == 0) return {};
  TypeRelationEvaluationSousItem c;
  c.NumeroCompetence = AItem;
  c.GenreEvaluation = AGenre;
  return EnEnsemble(Lister(FIndexCompetence, c, 2));
}

// Gathers the entries of each sub-item and orders them once more at the end, because joining lists
// that are each sorted does not give a sorted whole: 3, 9 and 4 must become 3, 4, 9.
std::vector<uint32_t> TXiRelationEvaluationSousItem::ListerRelationsDesSousItemsDeGenre(
    TypeGenreEvaluation AGenre, std::span<const uint32_t> ASousItems) {
  std::vector<uint32_t> r;
  for (uint32_t s : ASousItems) {
    const std::vector<uint32_t> x = ListerRelationsDuSousItemDeGenre(AGenre, s);
    r.insert(r.end(), x.begin(), x.end());
  }
  return EnEnsemble(std::move(r));
}

// Zero competences in the input add nothing, since the single-competence method returns an empty
// list for them.
std::vector<uint32_t> TXiRelationEvaluationSousItem::ListerRelationsDesCompetencesDeGenre(
    TypeGenreEvaluation AGenre, std::span<const uint32_t> AItems) {
  std::vector<uint32_t> r;
  for (uint32_t i : AItems) {
    const std::vector<uint32_t> x = ListerRelationsDeLaCompetenceDeGenre(AGenre, i);
    r.insert(r.end(), x.begin(), x.end());
  }
  return EnEnsemble(std::move(r));
}

// An unknown or refused entry reports tGE_Evaluation, which is also a real answer. Use
// GetEvaluation where the two must be told apart.
TypeGenreEvaluation TXiRelationEvaluationSousItem::GetGenreEvaluation(uint32_t ANumero) const {
  const TypeRelationEvaluationSousItem* r = EntreeSaine(ANumero);
  return r ? r->GenreEvaluation : tGE_Evaluation;
}

bool TXiRelationEvaluationSousItem::EstEvaluationHistorique(uint32_t ANumero) const {
  const TypeRelationEvaluationSousItem* r = EntreeSaine(ANumero);
  return r && r->GenreEvaluation == tGE_EvaluationHistorique;
}

uint32_t TXiRelationEvaluationSousItem::GetNumeroEvaluation(uint32_t ANumero) const {
  const TypeRelationEvaluationSousItem* r = EntreeSaine(ANumero);
  return r ? r->NumeroEvaluation : 0;
}

// Both output parameters are always written. On failure they hold tGE_Evaluation and 0, and the
// returned value tells whether there is an evaluation number to use.
bool TXiRelationEvaluationSousItem::GetEvaluation(uint32_t ANumero, TypeGenreEvaluation& AGenre,
                                                  uint32_t& AEvaluation) const {
  AGenre = GetGenreEvaluation(ANumero);
  AEvaluation = GetNumeroEvaluation(ANumero);
  return AEvaluation != 0;
}

// Filters by kind because evaluation numbers of different kinds may coincide without meaning the
// same evaluation. Entries on evaluations 7, 3, 7 give 7, 3: each number appears once, in the
// order first met.
std::vector<uint32_t> TXiRelationEvaluationSousItem::ListerEvaluationsDesRelations(
    TypeGenreEvaluation AGenre, std::span<const uint32_t> ARelations) const {
  std::vector<uint32_t> r;
  for (uint32_t n : ARelations) {
    const TypeRelationEvaluationSousItem* x = EntreeSaine(n);
    if (!x || x->GenreEvaluation != AGenre) continue;
    if (std::find(r.begin(), r.end(), x->NumeroEvaluation) == r.end())
      r.push_back(x->NumeroEvaluation);
  }
  return r;
}

// Each evaluation's entries are walked once by the index prefix, each kept
// under its target; the targets are then read in the framework's order,
// each one's entries by ascending evaluation (the key's order).
std::vector<uint32_t> TXiRelationEvaluationSousItem::ListerRelationsDeClasseSurPilierEtPalier(
    uint32_t AClasse, uint32_t APilier, uint32_t APalier) {
  std::vector<uint32_t> r;
  // Evaluations, sub-items and competences are all needed. The element table is not tested,
  // because entries that target an element are not collected here.
  if (!FEvaluations || !FSousItems || !FItems) return r;
  const std::vector<uint32_t> LEvaluations = FEvaluations->ListerEvaluationsDeClasse(AClasse);
  // Leaves before the framework is walked when the class has no evaluations, as that walk runs
  // through every element, competence and sub-item of the pilier.
  if (LEvaluations.empty()) return r;
  std::unordered_map<uint32_t, std::vector<uint32_t>> LParSousItem, LParItem;
  // Only entries of kind tGE_Evaluation are read; those attached to tGE_EvaluationHistorique never
  // reach the result.
  for (uint32_t e : LEvaluations)
    for (uint32_t n : ListerRelationsDeLEvaluation(tGE_Evaluation, e)) {
      // The number comes from a list already checked by Saines, so the record exists and has
      // exactly one target. That is why the order of the two tests below cannot hide a second
      // target.
      const TypeRelationEvaluationSousItem& x = Article(n);
      if (x.NumeroSousItem) {
        LParSousItem[x.NumeroSousItem].push_back(n);
      } else if (x.NumeroCompetence) {
        LParItem[x.NumeroCompetence].push_back(n);
      }
    }
  // Appends the entries of each target in the order of ACibles; targets outside that pilier and
  // palier are never looked up, so their entries drop out. If sub-item 5 holds entries 10 and 12,
  // sub-item 8 holds 11, and the framework gives 8 then 5, the result is 11, 10, 12.
  const auto Ajouter = [&r](std::unordered_map<uint32_t, std::vector<uint32_t>>& AParCible,
                            const std::vector<uint32_t>& ACibles) {
    if (AParCible.empty()) return;
    for (uint32_t c : ACibles) {
      auto i = AParCible.find(c);
      if (i == AParCible.end()) continue;
      r.insert(r.end(), i->second.begin(), i->second.end());
      // Removing the target once used prevents its entries from being added again should the same
      // number return in ACibles.
      AParCible.erase(i);
    }
  };
  // All sub-item entries come before the competence entries, even when a competence precedes those
  // sub-items in the framework. Callers that want one merged order must arrange it themselves.
  Ajouter(LParSousItem, FSousItems->ListerSousItemsDuPilierEtPalier(APilier, APalier));
  Ajouter(LParItem, FItems->ListerCompetencesDuPilierEtPalier(APilier, APalier));
  return r;
}

}  // namespace tessaron
