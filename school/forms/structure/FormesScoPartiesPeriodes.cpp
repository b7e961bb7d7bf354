// The stored forms of the class parts, partitions, calendar periods and
// weightings, with their initial records: the empty class's part, the
// whole-year period, the reference and predefined weightings.
#include <cstdint>
#include <vector>

#include "database/XiCS.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/serialisation/TypeVersion.h"
#include "school/base/EntetesBaseSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/settings/FormesScoEtablissementsGroupesOutils.h"
#include "school/forms/structure/FormesScoEtablissementsPartitions.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/structure/ServiceSco_PeriodeCalendrier.h"
#include "school/interfaces/structure/ServiceSco_Ponderation.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_Ponderation.h"

namespace tessaron {

// Converts class parts, partitions, periods and weightings between file and memory, and finds or
// creates the few records the program expects to exist. Conversion hooks handle what a plain field
// copy cannot, such as a value that is a subject's ident in the file and its number in memory.
// Each creator searches first, calls a service only when ARechercheSeule is false, checks that the
// article exists and then records its number in the table. The part of the empty class depends on
// that class having been designated before.
TS_RESOURCESTRING(RS_MatiereInexistantePartie, u"Matière inexistante");

// ============================== PARTIEDECLASSE ==============================

void TNetPartieDeClasse::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // The class is the only reference marked as required. Even the part of the empty class satisfies
  // this, since it is created with the number of that class and not with 0.
  r.push_back({.ChampIdent = u"IdentClasse",
               .ChampNumero = u"NumeroClasse",
               .Cible = &TXiClasse::ClasseStatique(),
               .Obligatoire = true});
  r.push_back({.ChampIdent = u"IdentPartition",
               .ChampNumero = u"NumeroPartition",
               .Cible = &TXiPartition::ClasseStatique()});
  r.push_back({.ChampIdent = u"IdentDivisionGEP",
               .ChampNumero = u"NumeroDivisionGEP",
               .Cible = &TXiDivisionGEP::ClasseStatique()});
}

// A part generated for a subject holds the subject, required; any other kind
// a plain number. Fantomitude is not stored: a part read is not a ghost.
void TNetPartieDeClasse::ApresConversionDepuisNet(const TypeNetPartieDeClasse& s,
                                                  TypePartieDeClasse& m, IPtr<IErreur>& e,
                                                  int32_t) {
  m.Fantomitude = fPartieNonFantome;
  // ValeurGeneration changes meaning with GenerationAutomatique. For GAPMatiere the file holds a
  // subject's ident, which must become a number; translating it for another kind would corrupt a
  // plain value.
  if (s.GenerationAutomatique != GAPMatiere) return;
  TXiClientServeur_* LMatieres = BaseXiSco() ? BaseXiSco()->XiMatiere() : nullptr;
  m.ValeurGeneration = TraduireIdentEnNumero(LMatieres, s.ValeurGeneration, true, GetTable(), e);
}

void TNetPartieDeClasse::ApresConversionVersNet(const TypePartieDeClasse& m,
                                                TypeNetPartieDeClasse& s, IPtr<IErreur>& e,
                                                uint32_t, int32_t) {
  // Mirrors the reading hook and must test the same kind. If subject number 7 has the ident 1042,
  // the value 7 in memory is written as 1042 and read back as 7.
  if (m.GenerationAutomatique != GAPMatiere) return;
  TXiClientServeur_* LMatieres = BaseXiSco() ? BaseXiSco()->XiMatiere() : nullptr;
  // The ident is asked for only once the table, a non-zero number and the article's existence are
  // established.
  if (LMatieres && m.ValeurGeneration != 0 && LMatieres->ArticleExiste(m.ValeurGeneration)) {
    s.ValeurGeneration = LMatieres->GetIdent(m.ValeurGeneration);
    return;
  }
  // A table number must not reach the file, where reading would take it for an ident. A missing
  // subject is therefore stored as 0 and reported through e.
  s.ValeurGeneration = 0;
  ErreurConversionEcriture(e, Charger(RS_MatiereInexistantePartie));
}

// ================================= PARTITION ================================

void TNetPartition::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back({.ChampIdent = u"IdentClasse",
               .ChampNumero = u"NumeroClasse",
               .Cible = &TXiClasse::ClasseStatique(),
               .Obligatoire = true});
}

void TNetPartition::ApresConversionDepuisNet(const TypeNetPartition& s, TypePartition& m,
                                             IPtr<IErreur>&, int32_t) {
  // The field is spelled Gaev in memory and GAEV in the stored record, so it is copied by hand
  // here and, for writing, in the hook below. The two must change together.
  m.Gaev = s.GAEV;
}

void TNetPartition::ApresConversionVersNet(const TypePartition& m, TypeNetPartition& s,
                                           IPtr<IErreur>&, uint32_t, int32_t) {
  s.GAEV = m.Gaev;
}

// ========================== Periods, poles, weightings =======================

void TNetPeriodeCalendrier::DeclarerReferences(std::vector<TReferenceStockee>&) {}

// Declares nothing, so no field of a weighting is translated between ident and number.
void TNetPonderation::DeclarerReferences(std::vector<TReferenceStockee>&) {}

// =========================== Initial-record creators =========================

namespace formes_eg {

class TGestionnaireArticlesInitiauxPartieDeClasse : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // The part of the empty class: no partition, no name.
  void PreparerArticlesInitiaux(bool ARechercheSeule) override {
    // Runs in the preparation step. With no table there is nothing to designate and the method
    // leaves at once.
    TXiPartieDeClasse* t = FBaseXiSco->XiPartieDeClasse();
    if (!t) return;
    uint32_t n = t->ChercherPartieParNom(0, u"");
    // The part belongs to the empty class: without it (its own initial
    // article says why), the part waits for the next pass.
    const uint32_t LClasseVide =
        FBaseXiSco->XiClasse() ? FBaseXiSco->XiClasse()->NumeroClasseVide() : 0;
    // Three conditions guard the creation: no such part yet, creation allowed, and an empty class
    // to attach it to. The lambda captures n by reference, so the number set by the service is
    // seen after the call.
    if (n == 0 && !ARechercheSeule && LClasseVide != 0)
      AppelSansEchec(t, 0, [&] {
        if (auto s = GetServicePartieDeClasse(FBaseXiSco))
          s->Creer(UString(), LClasseVide, 0, true, n);
      });
    // The creation may have failed or had no service, so n is checked against the table instead of
    // being relied on. The table is then given 0 rather than a number without an article.
    if (!t->ArticleExiste(n)) n = 0;
    t->SetNumeroPartieVide(n);
    ApresRechercheArticleInitial(ARechercheSeule, n);
  }
};

class TGestionnaireArticlesInitiauxPeriodeCalendrier : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // The whole-year period: weeks 1 to 52, calendar 0.
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiPeriodeCalendrier* t = FBaseXiSco->XiPeriodeCalendrier();
    if (!t) return;
    // The search goes by origin and not by label, so a whole-year period renamed by the user is
    // still found and no second one is made.
    uint32_t n = t->ChercherParOrigine(OCPC_Pre_AnneeComplete);
    if (n == 0 && !ARechercheSeule)
      AppelSansEchec(t, OCPC_Pre_AnneeComplete, [&] {
        // The domain is built only when a period is to be created. It is a single interval whose
        // two bounds are the constants for the first and last week.
        TypeDomaine LAnnee;
        LAnnee.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
        if (auto s = GetServicePeriodeCalendrier(FBaseXiSco))
          s->Creer(OCPC_Pre_AnneeComplete, Charger(RS_LibellePeriodeAnneeComplete), LAnnee, 0, n);
      });
    if (!t->ArticleExiste(n)) n = 0;
    // Set on each pass, even to 0, so the table does not keep the number of a period that no
    // longer exists.
    t->SetNumeroAnneeComplete(n);
    ApresRechercheArticleInitial(ARechercheSeule, n);
  }
};

class TGestionnaireArticlesInitiauxPonderation : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // 60/60, the reference weighting, and 50/60, protected from deletion.
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiPonderation* t = FBaseXiSco->XiPonderation();
    if (!t) return;
    // The default is recorded even when it is 0, whereas 50/60 is protected only if it was found
    // or created, since 0 designates no article.
    t->SetNumeroPonderationParDefaut(TrouverOuCreer(t, 60, 60, ARechercheSeule));
    if (const uint32_t n = TrouverOuCreer(t, 50, 60, ARechercheSeule)) t->AjouterNumeroProtege(n);
  }

 private:
  // Weightings have no origin to search by, so the fraction itself is the key: 60/60 is a factor
  // of 1, 50/60 about 0.83. Returns 0 when the weighting is missing and could not, or must not, be
  // created.
  uint32_t TrouverOuCreer(TXiPonderation* t, double ANumerateur, double ADenominateur,
                          bool ARechercheSeule) {
    uint32_t n = t->ChercherParFraction(ANumerateur, ADenominateur);
    if (n == 0 && !ARechercheSeule)
      AppelSansEchec(t, static_cast<int64_t>(ANumerateur), [&] {
        if (auto s = GetServicePonderation(FBaseXiSco))
          s->Creer(ANumerateur, ADenominateur, false, n);
      });
    if (!t->ArticleExiste(n)) n = 0;
    // Called here and not in the caller, so it runs once for each of the two weightings.
    ApresRechercheArticleInitial(ARechercheSeule, n);
    return n;
  }
};

}  // namespace formes_eg

// =============================== Declarations ==============================

const TDeclarationTableStockee& DeclarationPartieDeClasse() {
  // The lambda runs on the first call only; later calls return the same object, whose address
  // stays valid.
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"PARTIEDECLASSE";
    r.ClasseTable = &TXiPartieDeClasse::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetPartieDeClasse>;
    // The first since-version is a default TypeVersion and the second is 20. The two arguments are
    // not interchangeable: the periods below give a version for both.
    r.Depuis = formes_eg::Depuis(TypeVersion(), TypeVersion{20, 0, 0, 0});
    r.Createur =
        &formes_eg::CreerGestionnaire<formes_eg::TGestionnaireArticlesInitiauxPartieDeClasse>;
    return r;
  }();
  return d;
}

// Sets no creator: partitions have no predefined record, and the part of the empty class is
// created with partition 0.
const TDeclarationTableStockee& DeclarationPartition() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"PARTITION";
    r.ClasseTable = &TXiPartition::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetPartition>;
    r.Depuis = formes_eg::Depuis(TypeVersion(), TypeVersion{20, 0, 0, 0});
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationPeriodeCalendrier() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"PERIODECALENDRIER";
    r.ClasseTable = &TXiPeriodeCalendrier::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetPeriodeCalendrier>;
    // Both since-versions are given here, 9 and 12, unlike the other tables of this group, which
    // leave the first at its default.
    r.Depuis = formes_eg::Depuis(TypeVersion{9, 0, 0, 0}, TypeVersion{12, 0, 0, 0});
    r.Createur =
        &formes_eg::CreerGestionnaire<formes_eg::TGestionnaireArticlesInitiauxPeriodeCalendrier>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationPonderation() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"PONDERATION";
    r.ClasseTable = &TXiPonderation::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetPonderation>;
    r.Depuis = formes_eg::Depuis(TypeVersion(), TypeVersion{12, 0, 0, 0});
    // The creator must stay attached to this declaration: it is what designates the default
    // weighting and protects 50/60.
    r.Createur = &formes_eg::CreerGestionnaire<formes_eg::TGestionnaireArticlesInitiauxPonderation>;
    return r;
  }();
  return d;
}

}  // namespace tessaron
