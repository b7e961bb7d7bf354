/*
 * Converts timetable, room, pupil-membership and forecast-service rows between their stored layout
 * and the records in memory, with separate forms for rows stored before versions 22 and 24. The
 * generic conversion copies fields and follows the links declared in DeclarerReferences, Ident on
 * the stored side and Numero in memory; overrides and hooks handle what a fixed declaration cannot
 * express, such as a link whose table depends on a kind. A declaration ties a table's name and
 * class to its current and older forms. The declarations are appended in an order that matters,
 * because forecast services are linked in two passes, the second driven by a relation table.
 */
#include "school/forms/timetable/FormesScoRelationsElevesSalles.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "database/DictionnaireConvertisseurs.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ConvertisseurRelationGroupeEleve.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/model/forecast/TableSco_AlignementMatierePrevisionnel.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/forecast/TableSco_StructureClassePrev.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_DisciplineGEP.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MatiereGEP.h"
#include "school/model/structure/TableSco_ModaliteGEP.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_Violation.h"

namespace tessaron {

namespace {

const char16_t* const KRessourceInexistanteRES = u"Ressource inexistante";
const char16_t* const KDatesIncoherentesRES = u"Dates incohérentes";
const char16_t* const KViolationsIgnoreesRES =
    u"Relations violations : articles ignorables car seront reconstruits";

const TypeVersion KVersion20RES{20, 0, 0, 0};
const TypeVersion KVersion12RES{12, 0, 0, 0};
const TypeVersion KVersion16RES{16, 0, 0, 0};
const TypeVersion KVersion24RES{24, 0, 0, 0};
const TypeVersion KVersion22RES{22};
// A product mask holds one bit at the position of the product's PCV_ constant. These two let a
// single table offer different older forms, below the same version, to different products.
constexpr uint8_t KProduitKIVRES = 1u << PCV_KIV;
constexpr uint8_t KProduitMalveroRES = 1u << PCV_MALVERO;

// Stores the address of ACible, so the class object must outlive the declaration; callers pass the
// result of ClasseStatique(), never a temporary. A link is mandatory unless false is passed as the
// last argument.
TReferenceStockee ReferenceRES(const char16_t* AIdent, const char16_t* ANumero,
                               const TClasse& ACible, bool AObligatoire = true) {
  return {
      .ChampIdent = AIdent, .ChampNumero = ANumero, .Cible = &ACible, .Obligatoire = AObligatoire};
}

// Drops the article being read (silently, as the reader does).
void AbandonnerArticleRES(IPtr<IErreur>& AErreur, const UString& AMessage = {}) {
  // The assignment replaces any error AErreur already held, so this should be the last word on the
  // article.
  AErreur = Nouveau<TErreurAbandonLectureArticle>(AMessage);
}

// The whole day of a date (truncated toward zero).
TDateTime JourEntierRES(TDateTime ADate) {
  // 45000.75 becomes 45000 and -1.25 becomes -1, not -2. A NaN stays NaN, so callers must still
  // cope with it.
  return std::trunc(ADate.Valeur);
}

// A null base or the number 0 gives null without a search. Callers test the result before reading
// the pupil's dates.
const TypeEleve* EleveRES(TBaseXiSco* ABase, uint32_t ANumero) {
  return ABase && ANumero ? ABase->XiEleve()->TrouverArticle(ANumero) : nullptr;
}

// The stored record with a kind beyond the enumeration cleared, so that the
// generic copy leaves the memory kind as it is: the caller reports it.
template <class TNet>
TNet SansGenreHorsLimitesRES(const TNet& AStocke, bool& AHorsLimites) {
  TNet c = AStocke;
  // The raw stored number is compared before it becomes an enumeration value. Salle is taken as
  // the highest valid ordinal, so a kind added after it would be reported as out of range until
  // this bound is moved.
  AHorsLimites = AStocke.GenreRessource > static_cast<uint8_t>(TypeGenreRessource::Salle);
  if (AHorsLimites) c.GenreRessource = 0;
  return c;
}

// Translates the resource of a membership against the table of its kind,
// when the kind is one of AGenres (bit = ordinal); "Ressource inexistante"
// otherwise.
void TraduireRessourceRES(TNetXiSco& AForme, uint32_t AIdent, bool AHorsLimites,
                          TypeRelationRessourceEleve& AMemoire, uint32_t AGenres,
                          IPtr<IErreur>& AErreur) {
  // Cleared first, so that a refused kind leaves 0 and not a number from an earlier use of the
  // record.
  AMemoire.NumeroRessource = 0;
  const auto g = static_cast<uint32_t>(AMemoire.GenreRessource);
  // AHorsLimites is tested first because the memory kind then does not come from the row, and the
  // shift must not depend on it. Otherwise bit g of the mask decides: with a mask of 18 (bits 1
  // and 4), ordinal 4 gives 18 >> 4 = 1 and passes, while ordinal 3 gives 18 >> 3 = 2, whose low
  // bit is 0, and is refused.
  if (AHorsLimites || ((AGenres >> g) & 1u) == 0) {
    AForme.ErreurConversionLecture(AErreur, KRessourceInexistanteRES);
    return;
  }
  // The same Ident can exist in several tables, so the kind must already be in AMemoire when this
  // runs: it selects the table in which the Ident is looked up.
  AMemoire.NumeroRessource =
      TraduireIdentEnNumero(AForme.BaseXiSco()->GetTableDeGenreRessource(AMemoire.GenreRessource),
                            AIdent, true, AForme.GetTable(), AErreur);
}

// Builds the mask that TraduireRessourceRES tests, for instance ordinals 1 and 4 give 2 | 16 = 18.
// Ordinals must stay below 32, the width of the mask.
constexpr uint32_t GenresRES(std::initializer_list<TypeGenreRessource> AGenres) {
  uint32_t r = 0;
  for (TypeGenreRessource g : AGenres) r |= 1u << static_cast<uint32_t>(g);
  return r;
}

// Shared by the current membership form and its two older ones. Only the pupil can be declared
// this way: the resource has no fixed target class and is translated by hand in each conversion.
void ReferenceEleveRES(std::vector<TReferenceStockee>& r) {
  r.push_back(ReferenceRES(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique()));
}

}  // namespace

// --- Short strings.

UString ChaineDeChaineCourte255(const TypeChaineCourte255& AChaine) {
  // The stored length is capped by the size of the character array, so a length larger than the
  // array cannot cause a read past its end. A length of 0 gives an empty string.
  const size_t n = std::min<size_t>(AChaine.FLongueur, AChaine.FCaracteres.size());
  UString s(n, u'\0');
  // Characters are widened one by one, with no character set conversion.
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char16_t>(AChaine.FCaracteres[i]);
  return s;
}

// --- RELATIONRESSOURCEELEVE.

void TNetRelationRessourceEleve::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  ReferenceEleveRES(r);
}

// Runs the generic copy on a row whose kind has been checked, then translates the resource. The
// order matters: TraduireRessourceRES picks the table from the kind the copy has just put in
// AMemoire. A kind out of range leaves the memory kind untouched, sets the resource number to 0
// and reports an error.
void TNetRelationRessourceEleve::ConvertirDepuisNet(const TypeNetRelationRessourceEleve& AStocke,
                                                    TypeRelationRessourceEleve& AMemoire,
                                                    IPtr<IErreur>& AErreur, int32_t AMode) {
  bool LHors = false;
  const TypeNetRelationRessourceEleve c = SansGenreHorsLimitesRES(AStocke, LHors);
  TFormeStockeeGenerique::ConvertirDepuisNet(c, AMemoire, AErreur, AMode);
  TraduireRessourceRES(*this, AStocke.IdentRessource, LHors, AMemoire,
                       GenresRES({TypeGenreRessource::Professeur, TypeGenreRessource::Groupe,
                                  TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision,
                                  TypeGenreRessource::Salle}),
                       AErreur);
}

// Reverse of the reading: the memory kind chooses the table that turns the resource number into an
// Ident. No list of accepted kinds is applied here; whatever kind the base has a table for is
// written.
void TNetRelationRessourceEleve::ConvertirVersNet(const TypeRelationRessourceEleve& AMemoire,
                                                  TypeNetRelationRessourceEleve& AStocke,
                                                  IPtr<IErreur>& AErreur, uint32_t ANumero,
                                                  int32_t AMode) {
  TFormeStockeeGenerique::ConvertirVersNet(AMemoire, AStocke, AErreur, ANumero, AMode);
  // The bound is checked before the base is asked, so GetTableDeGenreRessource is never called
  // with a value beyond Salle.
  TXiClientServeur_* t = AMemoire.GenreRessource > TypeGenreRessource::Salle
                             ? nullptr
                             : BaseXiSco()->GetTableDeGenreRessource(AMemoire.GenreRessource);
  if (!t) {
    ErreurConversionEcriture(AErreur, KRessourceInexistanteRES);
    // The row still gets a defined value: 0 replaces anything the generic copy may have left in
    // the field.
    AStocke.IdentRessource = 0;
    return;
  }
  AStocke.IdentRessource =
      TraduireNumeroEnIdent(t, AMemoire.NumeroRessource, true, GetTable(), AErreur);
}

void TNetRelationRessourceEleveKIVAvant22::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  ReferenceEleveRES(r);
}

// Reads a membership stored before version 22, accepts only classes and division parts as
// resources, then fits its dates to the school year. A row whose dates no longer make a period is
// dropped.
void TNetRelationRessourceEleveKIVAvant22::ConvertirDepuisNet(
    const TypeNetRelationRessourceEleveKIVAvant22& AStocke, TypeRelationRessourceEleve& AMemoire,
    IPtr<IErreur>& AErreur, int32_t AMode) {
  // In mode 2 the record is left exactly as it was: neither the initialisation nor the copy may
  // touch it.
  if (AMode == 2) return;
  // Must precede the generic copy; run afterwards, the initialisation would act on the values just
  // read.
  if (GetTable()) GetTable()->InitialiserArticle(&AMemoire);
  bool LHors = false;
  const TypeNetRelationRessourceEleveKIVAvant22 c = SansGenreHorsLimitesRES(AStocke, LHors);
  TFormeStockeeGenerique::ConvertirDepuisNet(c, AMemoire, AErreur, AMode);
  TraduireRessourceRES(*this, AStocke.IdentRessource, LHors, AMemoire,
                       GenresRES({TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision}),
                       AErreur);
  // The dates brought into the school year and the pupil's presence.
  TBaseXiSco* b = BaseXiSco();
  // Without a base there is neither a school year nor a pupil to compare with, so the dates stay
  // as stored and the coherence test below is skipped too.
  if (!b) return;
  const TDateTime F = b->ParametresAnnee()->GetPremiereDate();
  const TDateTime L = b->ParametresAnnee()->GetDerniereDate();
  // Relies on NumeroEleve in the memory record, so it has to follow the generic conversion. If the
  // pupil is not found, default dates stand in for entry and exit.
  const TypeEleve* e = EleveRES(b, AMemoire.NumeroEleve);
  const TDateTime E = e ? e->DateEntreeEtablissement : TDateTime();
  const TDateTime S = e ? e->DateSortieEtablissement : TDateTime();
  // Only a start before the first day F is moved, to the later of F and the entry date E. With F =
  // 100 and a start of 90, E = 120 gives 120 and E = 0 gives 100; a start of 105 is kept. If E is
  // NaN, std::max returns it because it is the first argument, and the test further down then
  // drops the row.
  if (F > AMemoire.DateDebut) AMemoire.DateDebut = std::max(E.Valeur, F.Valeur);
  if (L < AMemoire.DateFin) {
    AMemoire.DateFin = L;
    // The exit date counts only if it is positive and earlier than the last day L. With L = 300
    // and a stored end of 320, S = 250 gives 250, while S = 0 or S = 310 gives 300.
    if (S > 0 && S < L) AMemoire.DateFin = S;
  }
  // Tested after both adjustments, since they can themselves cross the dates: a start of 260 with
  // an end brought back to 250 is dropped. NaN needs its own tests because any ordered comparison
  // with it is false and would let the row through.
  if (AMemoire.DateDebut > AMemoire.DateFin || std::isnan(AMemoire.DateDebut.Valeur) ||
      std::isnan(AMemoire.DateFin.Valeur))
    AbandonnerArticleRES(AErreur, KDatesIncoherentesRES);
}

void TNetRelationRessourceEleveQRVAvant22::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  ReferenceEleveRES(r);
}

// Splits the old memberships in two. Those in a group are handed to a converter that collects them
// and never stay in this table; those in a class or a division part are kept as ordinary rows.
// Other kinds get the missing resource error.
void TNetRelationRessourceEleveQRVAvant22::ConvertirDepuisNet(
    const TypeNetRelationRessourceEleveQRVAvant22& AStocke, TypeRelationRessourceEleve& AMemoire,
    IPtr<IErreur>& AErreur, int32_t AMode) {
  if (AMode == 2) return;
  if (GetTable()) GetTable()->InitialiserArticle(&AMemoire);
  bool LHors = false;
  const TypeNetRelationRessourceEleveQRVAvant22 c = SansGenreHorsLimitesRES(AStocke, LHors);
  TFormeStockeeGenerique::ConvertirDepuisNet(c, AMemoire, AErreur, AMode);
  // Times of day are removed before anything else uses the dates, so the converter and the kept
  // rows both work on whole days. A period within one day, 200.25 to 200.75, becomes 200 to 200
  // and is still coherent.
  AMemoire.DateDebut = JourEntierRES(AMemoire.DateDebut);
  AMemoire.DateFin = JourEntierRES(AMemoire.DateFin);
  // LHors must be checked as well: for a kind out of range the memory kind is not the row's, and
  // could happen to be Groupe.
  if (!LHors && AMemoire.GenreRessource == TypeGenreRessource::Groupe) {
    AMemoire.NumeroRessource =
        TraduireIdentEnNumero(BaseXiSco() ? BaseXiSco()->XiGroupe() : nullptr,
                              AStocke.IdentRessource, true, GetTable(), AErreur);
    TDictionnaireConvertisseurs* d = GetConvertisseurs();
    // The converter is present only if the Convertisseurs function of
    // DeclarationRelationRessourceEleve registered it. Asking ContainsKey first avoids a Get on an
    // absent name, and the cast gives null if another class is stored under that name.
    if (d && d->ContainsKey(KNomConvertisseurRelGroupeEleve)) {
      auto* LConvertisseur = dynamic_cast<TConvertisseurRelationGroupeEleveQRVAvant22*>(
          d->Get(KNomConvertisseurRelGroupeEleve).get());
      // Only coherent dates (NaN compares false both ways: not handed).
      if (LConvertisseur && AMemoire.DateDebut <= AMemoire.DateFin)
        LConvertisseur->AjouterGroupeEleve(AMemoire.NumeroEleve, AMemoire.NumeroRessource,
                                           AMemoire.DateDebut, AMemoire.DateFin);
    }
    // The row is abandoned without a message, whether or not it was handed over, since a group
    // membership must not also remain as a row here. The return matters: the list of kinds below
    // leaves Groupe out and would report an error.
    AbandonnerArticleRES(AErreur);
    return;
  }
  TraduireRessourceRES(*this, AStocke.IdentRessource, LHors, AMemoire,
                       GenresRES({TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision}),
                       AErreur);
}

// --- RELATIONSERVICESPREVISIONNELS.

void TNetRelationServicesPrevisionnels::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(ReferenceRES(u"IdentServicePere", u"NumeroServicePere",
                           TXiServicePrevisionnel::ClasseStatique()));
  r.push_back(ReferenceRES(u"IdentServiceFils", u"NumeroServiceFils",
                           TXiServicePrevisionnel::ClasseStatique()));
}

// Second pass of the father links: once a relation has been read, its father is written into the
// son service. The services must already be in their table, otherwise the son is not found and
// nothing changes.
void TNetRelationServicesPrevisionnels::ApresCreationLecture(const void*, uint32_t, IPtr<IErreur>&,
                                                             void* AMemoire) {
  TBaseXiSco* b = BaseXiSco();
  if (!b || !AMemoire) return;
  const auto& LRelation = *static_cast<const TypeRelationServicesPrevisionnels*>(AMemoire);
  TXiServicePrevisionnel* t = b->XiServicePrevisionnel();
  const TypeServicePrevisionnel* LFils = t->TrouverArticle(LRelation.NumeroServiceFils);
  if (!LFils) return;
  // The table gives out a const article, so the change is made on a copy that DoModifier then puts
  // back under the same number.
  TypeServicePrevisionnel r = *LFils;
  const TypeServicePrevisionnel* LPere = t->TrouverArticle(LRelation.NumeroServicePere);
  r.NumeroServicePere = LRelation.NumeroServicePere;
  // A linked son still counts as a father if it has sons of its own or if its father is a
  // grouping. With NombreDeFils = 2 the result is true; with 0 sons and an ordinary or missing
  // father it is false, which replaces the provisional true set when the service was read.
  r.EstPere = r.NombreDeFils > 0 || (LPere && LPere->EstRegroupement);
  t->DoModifier(LRelation.NumeroServiceFils, &r);
}

// --- RELATIONVIOLATIONCOURS.

void TNetRelationViolationCours::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(ReferenceRES(u"FIdentCours", u"FNumeroCours", TXiCours::ClasseStatique()));
  r.push_back(
      ReferenceRES(u"FIdentViolation", u"FNumeroViolation", TXiViolation::ClasseStatique()));
}

// Fills what the declared references do not cover: the nested contribution, copied field by field
// with its own course link, and the two father courses, which are worked out from the course
// relations.
void TNetRelationViolationCours::ApresConversionDepuisNet(
    const TypeNetRelationViolationCours& AStocke, TypeRelationViolationCours& AMemoire,
    IPtr<IErreur>& AErreur, int32_t) {
  TBaseXiSco* b = BaseXiSco();
  TypeContributionViolation& c = AMemoire.FContribution;
  const TypeNetContributionViolation& s = AStocke.FNetContribution;
  c.FNumeroCompliceEsclave = TraduireIdentEnNumero(
      b ? b->XiCours() : nullptr, s.FIdentCompliceEsclave, false, GetTable(), AErreur);
  c.FDomaineContribue = s.FDomaineContribue;
  c.FQuantiteContribuee = s.FQuantiteContribuee;
  // The father of a course: itself without one, none for none.
  auto Pere = [b](uint32_t ACours) -> uint32_t {
    if (ACours == 0 || !b) return 0;
    return b->XiRelationCours()->PereDuCours(ACours);
  };
  // Needs FNumeroCours already translated and the relations between courses already loaded,
  // because the answer comes from them. A course of 0 gives 0; a course without a father gives its
  // own number.
  AMemoire.FNumeroCoursPere = Pere(AMemoire.FNumeroCours);
  // Must follow the translation of the accomplice above, whose number it starts from.
  c.FNumeroPereDeCompliceEsclave = Pere(c.FNumeroCompliceEsclave);
}

// Writes the nested contribution only. The two father numbers are left out because the reading
// derives them again from the course relations.
void TNetRelationViolationCours::ApresConversionVersNet(const TypeRelationViolationCours& AMemoire,
                                                        TypeNetRelationViolationCours& AStocke,
                                                        IPtr<IErreur>& AErreur, uint32_t, int32_t) {
  TBaseXiSco* b = BaseXiSco();
  const TypeContributionViolation& c = AMemoire.FContribution;
  TypeNetContributionViolation& s = AStocke.FNetContribution;
  s.FIdentCompliceEsclave = TraduireNumeroEnIdent(
      b ? b->XiCours() : nullptr, c.FNumeroCompliceEsclave, false, GetTable(), AErreur);
  s.FDomaineContribue = c.FDomaineContribue;
  s.FQuantiteContribuee = c.FQuantiteContribuee;
}

// No field of the old row is looked at: except in mode 2, which does nothing, each article is
// abandoned with the message that the violations will be rebuilt.
void TNetRelationViolationCoursAvant2400::ConvertirDepuisNet(
    const TypeNetRelationViolationCoursAvant2400&, TypeRelationViolationCours&,
    IPtr<IErreur>& AErreur, int32_t AMode) {
  if (AMode == 2) return;
  AbandonnerArticleRES(AErreur, KViolationsIgnoreesRES);
}

// --- SAISIEPRECISION.

namespace {
// Shared by the current and the older form, so the field names given here have to exist in both
// layouts. Only the imposed partition is optional.
void ReferencesSaisiePrecisionRES(std::vector<TReferenceStockee>& r) {
  r.push_back(ReferenceRES(u"IdentRelationCoursRessource", u"NumeroRelationCoursRessource",
                           TXiRelationCoursRessource::ClasseStatique()));
  r.push_back(ReferenceRES(u"IdentPartitionImposee", u"NumeroPartitionImposee",
                           TXiPartition::ClasseStatique(), false));
  r.push_back(ReferenceRES(u"IdentMatierePrecisee", u"NumeroMatierePrecisee",
                           TXiMatiere::ClasseStatique()));
  r.push_back(ReferenceRES(u"IdentAlternancePrecisee", u"NumeroAlternancePrecisee",
                           TXiAlternance::ClasseStatique()));
  r.push_back(ReferenceRES(u"IdentPonderationPrecisee", u"NumeroPonderationPrecisee",
                           TXiPonderation::ClasseStatique()));
}
}  // namespace

void TNetSaisiePrecision::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  ReferencesSaisiePrecisionRES(r);
}

// Writes the row entirely by hand, without the generic conversion, so a field added to the stored
// layout must be added here too or it will not be written. Only the link to the course resource
// relation goes through the translation that can report an error.
void TNetSaisiePrecision::ConvertirVersNet(const TypeSaisiePrecision& m, TypeNetSaisiePrecision& s,
                                           IPtr<IErreur>& AErreur, uint32_t, int32_t AMode) {
  if (AMode == 2) return;
  TBaseXiSco* b = BaseXiSco();
  s.Ident = m.Ident;
  s.IdentRelationCoursRessource =
      TraduireNumeroEnIdent(b ? b->XiRelationCoursRessource() : nullptr,
                            m.NumeroRelationCoursRessource, true, GetTable(), AErreur);
  s.IndiceGroupePrecision = m.IndiceGroupePrecision;
  s.FormePrecision = static_cast<uint8_t>(m.FormePrecision);
  s.PartitionPredefinie = m.PartitionPredefinie;
  s.DomainePrecise = m.DomainePrecise;
  s.NomGroupePrecise = m.NomGroupePrecise;
  // Plain Idents, unchecked: 0 for none or a gone article.
  auto Ident = [](TXiClientServeur_* t, uint32_t n) { return t && n ? t->GetIdent(n) : 0u; };
  s.IdentPartitionImposee = Ident(b ? b->XiPartition() : nullptr, m.NumeroPartitionImposee);
  s.IdentMatierePrecisee = Ident(b ? b->XiMatiere() : nullptr, m.NumeroMatierePrecisee);
  s.IdentAlternancePrecisee = Ident(b ? b->XiAlternance() : nullptr, m.NumeroAlternancePrecisee);
  s.IdentPonderationPrecisee = Ident(b ? b->XiPonderation() : nullptr, m.NumeroPonderationPrecisee);
}

void TNetSaisiePrecisionAvant2400::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  ReferencesSaisiePrecisionRES(r);
}

// The group name is the one field handled by hand: the old layout keeps it as a length and a fixed
// array of characters, where the memory record has a string.
void TNetSaisiePrecisionAvant2400::ApresConversionDepuisNet(
    const TypeNetSaisiePrecisionAvant2400& AStocke, TypeSaisiePrecision& AMemoire, IPtr<IErreur>&,
    int32_t) {
  AMemoire.NomGroupePrecise = ChaineDeChaineCourte255(AStocke.NomGroupePrecise);
}

// --- SALLE.

namespace {
void ReferenceSiteRES(std::vector<TReferenceStockee>& r) {
  r.push_back(ReferenceRES(u"IdentSite", u"NumeroSite", TXiSite::ClasseStatique()));
}
}  // namespace

void TNetSalle::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  ReferenceSiteRES(r);
}

void TNetSalle::ApresConversionDepuisNet(const TypeNetSalle& AStocke, TypeSalle& AMemoire,
                                         IPtr<IErreur>&, int32_t) {
  // Copies the four raw bytes rather than a converted value, so the bit pattern is the same on
  // both sides whatever type each field has. Both fields must remain at least four bytes wide.
  std::memcpy(&AMemoire.NombreDOccurences, &AStocke.NombreDOccurences, sizeof(uint32_t));
}

void TNetSalle::ApresConversionVersNet(const TypeSalle& AMemoire, TypeNetSalle& AStocke,
                                       IPtr<IErreur>&, uint32_t, int32_t) {
  std::memcpy(&AStocke.NombreDOccurences, &AMemoire.NombreDOccurences, sizeof(uint32_t));
}

void TNetSalleKIVAvant2200::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  ReferenceSiteRES(r);
}

void TNetSalleKIVAvant2200::ConvertirDepuisNet(const TypeNetSalleKIVAvant2200& AStocke,
                                               TypeSalle& AMemoire, IPtr<IErreur>& AErreur,
                                               int32_t AMode) {
  if (AMode == 2) return;
  // The address is saved before the generic conversion and put back after it, so the value already
  // in memory survives the reading of an old row, whatever the conversion does to that field.
  const UString LEmail = AMemoire.EmailResponsable;
  TFormeStockeeGenerique::ConvertirDepuisNet(AStocke, AMemoire, AErreur, AMode);
  AMemoire.EmailResponsable = LEmail;
  std::memcpy(&AMemoire.NombreDOccurences, &AStocke.NombreDOccurences, sizeof(uint32_t));
}

// --- SERVICEGEP.

void TNetServiceGEP::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(ReferenceRES(u"IdentModalite", u"NumeroModalite", TXiModaliteGEP::ClasseStatique()));
  r.push_back(ReferenceRES(u"IdentMatiere", u"NumeroMatiere", TXiMatiereGEP::ClasseStatique()));
  r.push_back(ReferenceRES(u"IdentProfesseur", u"NumeroProfesseur",
                           TXiProfesseurGEP::ClasseStatique(), false));
  r.push_back(ReferenceRES(u"IdentDiscipline", u"NumeroDiscipline",
                           TXiDisciplineGEP::ClasseStatique(), false));
  r.push_back(ReferenceRES(u"IdentEtablissement", u"NumeroEtablissement",
                           TXiEtablissementBase::ClasseStatique()));
}

void TNetServiceGEP::ApresConversionDepuisNet(const TypeNetServiceGEP& AStocke,
                                              TypeServiceGEP& AMemoire, IPtr<IErreur>& AErreur,
                                              int32_t) {
  TBaseXiSco* b = BaseXiSco();
  // Set before the table is chosen, because EstGroupeGEP() is asked of the memory record. A
  // non-zero TypeGroupe leads to the group table, zero to the division table.
  AMemoire.GenreGroupe = AStocke.TypeGroupe ? EstUnGroupeGEP : EstUneDivisionGEP;
  TXiClientServeur_* t = !b ? nullptr
                         : AMemoire.EstGroupeGEP()
                             ? static_cast<TXiClientServeur_*>(b->XiGroupeGEP())
                             : b->XiDivisionGEP();
  AMemoire.NumeroGroupe = TraduireIdentEnNumero(t, AStocke.IdentGroupe, true, GetTable(), AErreur);
}

// Has to choose the table in the same way as the reading, and to store the matching TypeGroupe, or
// the Ident would later be looked up in the wrong table.
void TNetServiceGEP::ApresConversionVersNet(const TypeServiceGEP& AMemoire,
                                            TypeNetServiceGEP& AStocke, IPtr<IErreur>& AErreur,
                                            uint32_t, int32_t) {
  TBaseXiSco* b = BaseXiSco();
  AStocke.TypeGroupe = AMemoire.EstGroupeGEP();
  TXiClientServeur_* t = !b ? nullptr
                         : AMemoire.EstGroupeGEP()
                             ? static_cast<TXiClientServeur_*>(b->XiGroupeGEP())
                             : b->XiDivisionGEP();
  AStocke.IdentGroupe = TraduireNumeroEnIdent(t, AMemoire.NumeroGroupe, true, GetTable(), AErreur);
}

// --- SERVICEPREVISIONNEL.

void TNetServicePrevisionnel::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(ReferenceRES(u"IdentAlignementMatiere", u"NumeroAlignementMatiere",
                           TXiAlignementMatierePrevisionnel::ClasseStatique(), false));
  r.push_back(ReferenceRES(u"IdentDiscipline", u"NumeroDiscipline", TXiDiscipline::ClasseStatique(),
                           false));
  r.push_back(
      ReferenceRES(u"IdentClassePrev", u"NumeroClassePrev", TXiClassePrev::ClasseStatique()));
  r.push_back(ReferenceRES(u"IdentMatiere", u"NumeroMatiere", TXiMatiere::ClasseStatique()));
  r.push_back(ReferenceRES(u"IdentPonderation", u"NumeroPonderation",
                           TXiPonderation::ClasseStatique(), false));
}

void TNetServicePrevisionnel::ApresConversionDepuisNet(const TypeNetServicePrevisionnel& AStocke,
                                                       TypeServicePrevisionnel& AMemoire,
                                                       IPtr<IErreur>& AErreur, int32_t AMode) {
  // The father may not be read yet: every service read from a file is first
  // a father.
  if (AMode == 0 && EtatPresent(CEtatLectureEnCours)) {
    AMemoire.EstPere = true;
    AMemoire.NumeroServicePere = 0;
    return;
  }
  TBaseXiSco* b = BaseXiSco();
  // Outside such a reading the other services are available, so the father is translated at once
  // and EstPere is not touched here.
  AMemoire.NumeroServicePere =
      TraduireIdentEnNumero(b ? b->XiServicePrevisionnel() : nullptr, AStocke.IdentServicePere,
                            false, GetTable(), AErreur);
}

void TNetServicePrevisionnel::ApresConversionVersNet(const TypeServicePrevisionnel& AMemoire,
                                                     TypeNetServicePrevisionnel& AStocke,
                                                     IPtr<IErreur>& AErreur, uint32_t, int32_t) {
  TBaseXiSco* b = BaseXiSco();
  AStocke.IdentServicePere =
      TraduireNumeroEnIdent(b ? b->XiServicePrevisionnel() : nullptr, AMemoire.NumeroServicePere,
                            false, GetTable(), AErreur);
}

// Makes a service its own father. This has to wait until the article is created, because its
// number ANumero is only known then. A service that is not marked as a father is left alone.
void TNetServicePrevisionnel::ApresCreationLecture(const void*, uint32_t ANumero, IPtr<IErreur>&,
                                                   void* AMemoire) {
  TBaseXiSco* b = BaseXiSco();
  if (!b || !AMemoire) return;
  TypeServicePrevisionnel r = *static_cast<const TypeServicePrevisionnel*>(AMemoire);
  if (!r.EstPere) return;
  r.NumeroServicePere = ANumero;
  b->XiServicePrevisionnel()->DoModifier(ANumero, &r);
}

// --- Plain forms.

namespace {

// Links a group of rooms to one of its rooms. Both references target TXiSalle, since a group is
// itself an article of the room table, so all rooms must be read before these rows.
class TNetRelationSalles : public TNetXiScoType<TypeRelationSalles, TypeNetRelationSalles> {
 public:
  TS_CLASSE(TNetRelationSalles, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(ReferenceRES(u"IdentGroupe", u"NumeroGroupe", TXiSalle::ClasseStatique()));
    r.push_back(ReferenceRES(u"IdentSalle", u"NumeroSalle", TXiSalle::ClasseStatique()));
  }
};

class TNetRelationServicePrevisionnelMatiereMEF
    : public TNetXiScoType<TypeRelationServicePrevisionnelMatiereMEF,
                           TypeNetRelationServicePrevisionnelMatiereMEF> {
 public:
  TS_CLASSE(TNetRelationServicePrevisionnelMatiereMEF, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(ReferenceRES(u"IdentServicePrev", u"NumeroServicePrev",
                             TXiServicePrevisionnel::ClasseStatique()));
    r.push_back(ReferenceRES(u"IdentRelationMatiereMEF", u"NumeroRelationMatiereMEF",
                             TXiRelationMatiereMEF::ClasseStatique()));
  }
};

// The two field names differ in case, Mef on the stored side and MEF in memory, and have to be
// kept that way to match their records. IdentStructure refers here to TXiStructurePRV.
class TNetRelationStructureMatiereMEF
    : public TNetXiScoType<TypeRelationStructureMatiereMEF, TypeNetRelationStructureMatiereMEF> {
 public:
  TS_CLASSE(TNetRelationStructureMatiereMEF, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(
        ReferenceRES(u"IdentStructure", u"NumeroStructure", TXiStructurePRV::ClasseStatique()));
    r.push_back(ReferenceRES(u"IdentRelationMatiereMef", u"NumeroRelationMatiereMEF",
                             TXiRelationMatiereMEF::ClasseStatique()));
  }
};

// IdentStructure has the same name as in the previous form but targets another table,
// TXiStructureClassePrev; the two declarations are not interchangeable.
class TNetRelationStructureServiceClassePrev
    : public TNetXiScoType<TypeRelationStructureServiceClassePrev,
                           TypeNetRelationStructureServiceClassePrev> {
 public:
  TS_CLASSE(TNetRelationStructureServiceClassePrev, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(ReferenceRES(u"IdentStructure", u"NumeroStructure",
                             TXiStructureClassePrev::ClasseStatique()));
    r.push_back(
        ReferenceRES(u"IdentService", u"NumeroService", TXiServicePrevisionnel::ClasseStatique()));
  }
};

// This form and the two after it have no links and no hooks, so the generic conversion does all
// their work in both directions.
class TNetSequence : public TNetXiScoType<TypeSequence, TypeNetSequence> {
 public:
  TS_CLASSE(TNetSequence, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

class TNetSequenceHoraire : public TNetXiScoType<TypeSequenceHoraire, TypeNetSequenceHoraire> {
 public:
  TS_CLASSE(TNetSequenceHoraire, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

class TNetSite : public TNetXiScoType<TypeSite, TypeNetSite> {
 public:
  TS_CLASSE(TNetSite, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// The since-versions by product: PCV_NEBRIX, PCV_KIV, PCV_MALVERO, others.
using TDepuisRES = std::array<TypeVersion, 4>;
// The position alone says which product a version belongs to. The second constant differs from the
// first only in its third entry, 12 instead of 20 for PCV_MALVERO.
const TDepuisRES KDepuis20Malvero20RES{KVersion20RES, TypeVersion(), KVersion20RES, TypeVersion()};
const TDepuisRES KDepuis20Malvero12RES{KVersion20RES, TypeVersion(), KVersion12RES, TypeVersion()};

}  // namespace

// --- Declarations.

const TDeclarationTableStockee& DeclarationRelationRessourceEleve() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"RELATIONRESSOURCEELEVE", &TXiRelationRessourceEleve::ClasseStatique(),
                      &ConstruireForme<TNetRelationRessourceEleve>,
                      {KVersion20RES, TypeVersion(), TypeVersion(), TypeVersion()});
    // Both older forms stop at version 22, so the product mask is what tells them apart: one for
    // PCV_KIV, the other for PCV_MALVERO.
    r.FormesAnciennes = {
        {KVersion22RES, &ConstruireForme<TNetRelationRessourceEleveKIVAvant22>, KProduitKIVRES},
        {KVersion22RES, &ConstruireForme<TNetRelationRessourceEleveQRVAvant22>,
         KProduitMalveroRES}};
    r.Convertisseurs = [](TNetBase& ABase, TDictionnaireConvertisseurs& ADictionnaire) {
      // The converter is useful only where the older form that feeds it applies: PCV_MALVERO below
      // version 22. Change this condition together with the list of older forms above; otherwise
      // group memberships would be abandoned with nothing to collect them.
      if (ABase.GetProduit() != PCV_MALVERO || !(ABase.GetVersion() < KVersion22RES)) return;
      // An existing converter is kept, since a new one in its place would lose the memberships it
      // has already collected.
      if (ADictionnaire.ContainsKey(KNomConvertisseurRelGroupeEleve)) return;
      auto* b = dynamic_cast<TBaseXiSco*>(ABase.GetBaseXi());
      if (!b) return;
      ADictionnaire.AjouterConvertisseur(
          KNomConvertisseurRelGroupeEleve,
          IPtr<IInterface>(Nouveau<TConvertisseurRelationGroupeEleveQRVAvant22>(b)));
    };
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationSalles() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONSALLES", &TXiRelationSalles::ClasseStatique(),
                    &ConstruireForme<TNetRelationSalles>, KDepuis20Malvero12RES);
  return d;
}

const TDeclarationTableStockee& DeclarationRelationServicePrevisionnelMatiereMEF() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"RELATIONSERVICEPREVISIONNELMATIEREMEF",
      &TXiRelationServicePrevisionnelMatiereMEF::ClasseStatique(),
      &ConstruireForme<TNetRelationServicePrevisionnelMatiereMEF>, KDepuis20Malvero20RES);
  return d;
}

const TDeclarationTableStockee& DeclarationRelationServicesPrevisionnels() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"RELATIONSERVICESPREVISIONNELS", &TXiRelationServicesPrevisionnels::ClasseStatique(),
      &ConstruireForme<TNetRelationServicesPrevisionnels>, KDepuis20Malvero20RES);
  return d;
}

const TDeclarationTableStockee& DeclarationRelationStructureMatiereMEF() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"RELATIONSTRUCTUREMATIEREMEF", &TXiRelationStructureMatiereMEF::ClasseStatique(),
      &ConstruireForme<TNetRelationStructureMatiereMEF>, KDepuis20Malvero20RES);
  return d;
}

const TDeclarationTableStockee& DeclarationRelationStructureServiceClassePrev() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"RELATIONSTRUCTURESERVICECLASSEPREV",
      &TXiRelationStructureServiceClassePrev::ClasseStatique(),
      &ConstruireForme<TNetRelationStructureServiceClassePrev>, KDepuis20Malvero20RES);
  return d;
}

const TDeclarationTableStockee& DeclarationRelationViolationCours() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"RELATIONVIOLATIONCOURS", &TXiRelationViolationCours::ClasseStatique(),
                      &ConstruireForme<TNetRelationViolationCours>, KDepuis20Malvero20RES);
    // Rows older than version 24 go to the form that abandons them. No product mask is given,
    // unlike for the pupil memberships.
    r.FormesAnciennes = {{KVersion24RES, &ConstruireForme<TNetRelationViolationCoursAvant2400>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationSaisiePrecision() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"SAISIEPRECISION", &TXiSaisiePrecision::ClasseStatique(),
                      &ConstruireForme<TNetSaisiePrecision>, KDepuis20Malvero20RES);
    // Version 24 is where the group name changes from the fixed character array to a string.
    r.FormesAnciennes = {{TypeVersion{24}, &ConstruireForme<TNetSaisiePrecisionAvant2400>}};
    return r;
  }();
  return d;
}

// Has its own version list: 20 for PCV_NEBRIX, 16 for PCV_KIV, and default versions for
// PCV_MALVERO and the others.
const TDeclarationTableStockee& DeclarationSequence() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"SEQUENCE", &TXiSequence::ClasseStatique(), &ConstruireForme<TNetSequence>,
                    {KVersion20RES, KVersion16RES, TypeVersion(), TypeVersion()});
  return d;
}

const TDeclarationTableStockee& DeclarationServiceGEP() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"SERVICEGEP", &TXiServiceGEP::ClasseStatique(),
                    &ConstruireForme<TNetServiceGEP>, KDepuis20Malvero20RES);
  return d;
}

const TDeclarationTableStockee& DeclarationServicePrevisionnel() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"SERVICEPREVISIONNEL", &TXiServicePrevisionnel::ClasseStatique(),
                    &ConstruireForme<TNetServicePrevisionnel>, KDepuis20Malvero20RES);
  return d;
}

const TDeclarationTableStockee& DeclarationSalle() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(u"SALLE", &TXiSalle::ClasseStatique(),
                                               &ConstruireForme<TNetSalle>, KDepuis20Malvero12RES);
    r.FormesAnciennes = {{KVersion22RES, &ConstruireForme<TNetSalleKIVAvant2200>}};
    // Gives the table a function that creates its manager of initial articles. Hour sequences and
    // sites have one too; the remaining tables declared here set none.
    r.Createur = [](TBaseXi* b) { return CreerGestionnaireArticlesInitiauxSalle(b); };
    return r;
  }();
  return d;
}

// The only table here with the same starting version, 24, for all four product positions.
const TDeclarationTableStockee& DeclarationSequenceHoraire() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"SEQUENCEHORAIRE", &TXiSequenceHoraire::ClasseStatique(),
                      &ConstruireForme<TNetSequenceHoraire>,
                      {KVersion24RES, KVersion24RES, KVersion24RES, KVersion24RES});
    r.Createur = [](TBaseXi* b) { return CreerGestionnaireArticlesInitiauxSequenceHoraire(b); };
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationSite() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(u"SITE", &TXiSite::ClasseStatique(),
                                               &ConstruireForme<TNetSite>, KDepuis20Malvero12RES);
    r.Createur = [](TBaseXi* b) { return CreerGestionnaireArticlesInitiauxSite(b); };
    return r;
  }();
  return d;
}

// Appends without looking for duplicates, so a second call on the same list would enter each table
// twice. Pupil memberships also come after rooms, which one of their kinds refers to. A new table
// belongs after the tables its links or hooks look into.
void AjouterDeclarationsRelationsElevesSalles(TListeDeclarationsTables& AListe) {
  // Sites before rooms, rooms before their groups; the forecast services
  // before the relations whose after-read hooks change them.
  for (const TDeclarationTableStockee* d :
       {&DeclarationSite(), &DeclarationSalle(), &DeclarationRelationSalles(),
        &DeclarationRelationRessourceEleve(), &DeclarationSequence(), &DeclarationSequenceHoraire(),
        &DeclarationServiceGEP(), &DeclarationServicePrevisionnel(),
        &DeclarationRelationServicesPrevisionnels(),
        &DeclarationRelationServicePrevisionnelMatiereMEF(),
        &DeclarationRelationStructureMatiereMEF(), &DeclarationRelationStructureServiceClassePrev(),
        &DeclarationRelationViolationCours(), &DeclarationSaisiePrecision()})
    AListe.push_back(d);
}

}  // namespace tessaron
