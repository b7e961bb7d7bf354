// The stored forms of the course violations, the precisions of course
// resources and the sequences.
#include "school/forms/timetable/FormesScoPrecisionsViolations.h"

#include <algorithm>
#include <cstdint>

#include "foundation/serialisation/ChaineCourte.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/structure/FormesScoRelationsElevesSallesOutils.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_RelationViolationCours.h"
#include "school/model/timetable/TableSco_SaisiePrecision.h"
#include "school/model/timetable/TableSco_Sequence.h"
#include "school/model/timetable/TableSco_Violation.h"

namespace tessaron {

namespace {

const char16_t* const KViolationsIgnoreesRES =
    u"Relations violations : articles ignorables car seront reconstruits";

const TypeVersion KVersion16RES{16, 0, 0, 0};

}  // namespace

// --- Short strings.

UString ChaineDeChaineCourte255(const TypeChaineCourte255& AChaine) {
  const size_t n = std::min<size_t>(AChaine.FLongueur, AChaine.FCaracteres.size());
  UString s(n, u'\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char16_t>(AChaine.FCaracteres[i]);
  return s;
}

// --- RELATIONVIOLATIONCOURS.

void TNetRelationViolationCours::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(ReferenceRES(u"FIdentCours", u"FNumeroCours", TXiCours::ClasseStatique()));
  r.push_back(
      ReferenceRES(u"FIdentViolation", u"FNumeroViolation", TXiViolation::ClasseStatique()));
}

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
  AMemoire.FNumeroCoursPere = Pere(AMemoire.FNumeroCours);
  c.FNumeroPereDeCompliceEsclave = Pere(c.FNumeroCompliceEsclave);
}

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

void TNetRelationViolationCoursAvant2400::ConvertirDepuisNet(
    const TypeNetRelationViolationCoursAvant2400&, TypeRelationViolationCours&,
    IPtr<IErreur>& AErreur, int32_t AMode) {
  if (AMode == 2) return;
  AbandonnerArticleRES(AErreur, KViolationsIgnoreesRES);
}

// --- SAISIEPRECISION.

namespace {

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

void TNetSaisiePrecisionAvant2400::ApresConversionDepuisNet(
    const TypeNetSaisiePrecisionAvant2400& AStocke, TypeSaisiePrecision& AMemoire, IPtr<IErreur>&,
    int32_t) {
  AMemoire.NomGroupePrecise = ChaineDeChaineCourte255(AStocke.NomGroupePrecise);
}

// --- Plain forms.

namespace {

class TNetSequence : public TNetXiScoType<TypeSequence, TypeNetSequence> {
 public:
  TS_CLASSE(TNetSequence, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

}  // namespace

// --- Declarations.

const TDeclarationTableStockee& DeclarationRelationViolationCours() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"RELATIONVIOLATIONCOURS", &TXiRelationViolationCours::ClasseStatique(),
                      &ConstruireForme<TNetRelationViolationCours>, KDepuis20Malvero20RES);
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
    r.FormesAnciennes = {{TypeVersion{24}, &ConstruireForme<TNetSaisiePrecisionAvant2400>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationSequence() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"SEQUENCE", &TXiSequence::ClasseStatique(), &ConstruireForme<TNetSequence>,
                    {KVersion20RES, KVersion16RES, TypeVersion(), TypeVersion()});
  return d;
}

void AjouterDeclarationsPrecisionsViolations(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationSequence(), &DeclarationRelationViolationCours(),
        &DeclarationSaisiePrecision()})
    AListe.push_back(d);
}

}  // namespace tessaron
