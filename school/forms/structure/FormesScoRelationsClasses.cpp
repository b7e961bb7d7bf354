// The stored forms of the association tables of calendars, classes and GEP
// divisions, with the initial record of the empty calendar relation
// (created through the base's services).
#include <cstdint>
#include <exception>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/structure/FormesScoRelationsClassesGroupes.h"
#include "school/forms/structure/FormesScoRelationsOutils.h"
#include "school/interfaces/structure/ServiceSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_MEFGEP.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/model/structure/TableSco_RelationClasseMEF.h"
#include "school/model/structure/TableSco_RelationClasseMatiere.h"
#include "school/model/structure/TableSco_RelationCoursServiceGEP.h"
#include "school/model/structure/TableSco_RelationDivisionMEFGEP.h"
#include "school/model/structure/TableSco_ServiceGEP.h"
#include "school/model/timetable/TableSco_Cours.h"

namespace tessaron {

// File-scope helpers and forms in a namespace of their own: the unit shares
// a unity batch with other units.
namespace relsco1 {

// --- Plain tables.

struct TypeNetRelationAlternancePeriodeCalendrierCalendrier {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  uint32_t IdentAlternance = 0;
  uint32_t IdentPeriode = 0;
  uint32_t IdentCalendrier = 0;
};

struct TypeNetRelationClasseMatiere {
  uint32_t Ident = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentMatiere = 0;
  int32_t Poids = 0;
};

struct TypeNetRelationClasseMEF {
  uint32_t Ident = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentMEF = 0;
};

struct TypeNetRelationCoursServiceGEP {
  uint32_t Ident = 0;
  uint32_t IdentCoursKiv = 0;
  uint32_t IdentServiceGEP = 0;
};

struct TypeNetRelationDivisionMEFGEP {
  uint32_t Ident = 0;
  uint32_t IdentDivision = 0;
  uint32_t IdentMEF = 0;
};

TS_DECRIRE_RECORD(TypeNetRelationAlternancePeriodeCalendrierCalendrier,
                  (Ident, OrigineCreation, IdentAlternance, IdentPeriode, IdentCalendrier))
TS_DECRIRE_RECORD(TypeNetRelationClasseMatiere, (Ident, IdentClasse, IdentMatiere, Poids))
TS_DECRIRE_RECORD(TypeNetRelationClasseMEF, (Ident, IdentClasse, IdentMEF))
TS_DECRIRE_RECORD(TypeNetRelationCoursServiceGEP, (Ident, IdentCoursKiv, IdentServiceGEP))
TS_DECRIRE_RECORD(TypeNetRelationDivisionMEFGEP, (Ident, IdentDivision, IdentMEF))

class TNetRelationAlternancePeriodeCalendrierCalendrier
    : public TNetXiScoType<TypeRelationAlternancePeriodeCalendrierCalendrier,
                           TypeNetRelationAlternancePeriodeCalendrierCalendrier> {
 public:
  TS_CLASSE(TNetRelationAlternancePeriodeCalendrierCalendrier, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentAlternance", u"NumeroAlternance", TXiAlternance::ClasseStatique()));
    r.push_back(
        Ref(u"IdentPeriode", u"NumeroPeriodeCalendrier", TXiPeriodeCalendrier::ClasseStatique()));
    r.push_back(
        Ref(u"IdentCalendrier", u"NumeroCalendrier", TXiCalendrier::ClasseStatique(), false));
  }
};

class TNetRelationClasseMatiere
    : public TNetXiScoType<TypeRelationClasseMatiere, TypeNetRelationClasseMatiere> {
 public:
  TS_CLASSE(TNetRelationClasseMatiere, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentClasse", u"NumeroClasse", TXiClasse::ClasseStatique()));
    r.push_back(Ref(u"IdentMatiere", u"NumeroMatiere", TXiMatiere::ClasseStatique()));
  }
};

class TNetRelationClasseMEF
    : public TNetXiScoType<TypeRelationClasseMEF, TypeNetRelationClasseMEF> {
 public:
  TS_CLASSE(TNetRelationClasseMEF, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentClasse", u"NumeroClasse", TXiClasse::ClasseStatique()));
    r.push_back(Ref(u"IdentMEF", u"NumeroMEF", TXiMEF::ClasseStatique()));
  }
};

class TNetRelationCoursServiceGEP
    : public TNetXiScoType<TypeRelationCoursServiceGEP, TypeNetRelationCoursServiceGEP> {
 public:
  TS_CLASSE(TNetRelationCoursServiceGEP, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentCoursKiv", u"NumeroCoursKiv", TXiCours::ClasseStatique()));
    r.push_back(Ref(u"IdentServiceGEP", u"NumeroServiceGEP", TXiServiceGEP::ClasseStatique()));
  }
};

class TNetRelationDivisionMEFGEP
    : public TNetXiScoType<TypeRelationDivisionMEFGEP, TypeNetRelationDivisionMEFGEP> {
 public:
  TS_CLASSE(TNetRelationDivisionMEFGEP, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentDivision", u"NumeroDivision", TXiDivisionGEP::ClasseStatique()));
    r.push_back(Ref(u"IdentMEF", u"NumeroMEF", TXiMEFGEP::ClasseStatique()));
  }
};

// --- Initial records.

// The relation of the empty alternation with the whole-year period, and the
// annual relations of the calendars.
class TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier
    : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void PreparerArticlesInitiaux(bool ARechercheSeule) override {
    TXiRelationAlternancePeriodeCalendrierCalendrier* t =
        FBaseXiSco->XiRelationAlternancePeriodeCalendrierCalendrier();
    uint32_t n = t->ChercherParOrigine(OCRAPCC_Vide);
    if (n == 0 && !ARechercheSeule) {
      try {
        if (auto s = GetServiceRelationAlternancePeriodeCalendrierCalendrier(FBaseXiSco))
          s->Creer(OCRAPCC_Vide, FBaseXiSco->XiAlternance()->GetNumeroStd(OCA_Vide),
                   FBaseXiSco->XiPeriodeCalendrier()->NumeroAnneeComplete(), 0, n);
      } catch (...) {
        n = 0;
        TracerEchecArticleInitial(t, OCRAPCC_Vide, MessageDe(std::current_exception(), u"?"));
      }
    }
    t->SetNumeroRelationVide(n);
    ApresRechercheArticleInitial(ARechercheSeule, n);
  }
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    if (ARechercheSeule) return;
    try {
      if (auto s = GetServiceRelationAlternancePeriodeCalendrierCalendrier(FBaseXiSco))
        s->CreerAnnuellesCalendrier(0);
    } catch (...) {
      TracerEchecArticleInitial(FBaseXiSco->XiRelationAlternancePeriodeCalendrierCalendrier(), 0,
                                MessageDe(std::current_exception(), u"?"));
    }
  }
};

}  // namespace relsco1

// --- Services.

IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier>
GetServiceRelationAlternancePeriodeCalendrierCalendrier(const TBaseXi* ABase) {
  return Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>(ABase);
}
IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier>
GetServiceRelationAlternancePeriodeCalendrierCalendrier(
    const TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceRelationAlternancePeriodeCalendrierCalendrier>();
}

// --- Declarations.

const TDeclarationTableStockee& DeclarationRelationAlternancePeriodeCalendrierCalendrier() {
  static const TDeclarationTableStockee d = [] {
    auto r =
        DeclarerTable(u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER",
                      &TXiRelationAlternancePeriodeCalendrierCalendrier::ClasseStatique(),
                      &ConstruireForme<relsco1::TNetRelationAlternancePeriodeCalendrierCalendrier>,
                      {relsco1::KToutes, relsco1::KToutes, relsco1::KToutes, relsco1::KToutes});
    r.Createur = &relsco1::Creer<
        relsco1::TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationClasseMatiere() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONCLASSEMATIERE", &TXiRelationClasseMatiere::ClasseStatique(),
                    &ConstruireForme<relsco1::TNetRelationClasseMatiere>,
                    {relsco1::K20, relsco1::KToutes, relsco1::K20, relsco1::KToutes});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationClasseMEF() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONCLASSEMEF", &TXiRelationClasseMEF::ClasseStatique(),
                    &ConstruireForme<relsco1::TNetRelationClasseMEF>,
                    {relsco1::K20, relsco1::KToutes, relsco1::KToutes, relsco1::KToutes});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationCoursServiceGEP() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONCOURSSERVICEGEP", &TXiRelationCoursServiceGEP::ClasseStatique(),
                    &ConstruireForme<relsco1::TNetRelationCoursServiceGEP>,
                    {relsco1::K20, relsco1::KToutes, relsco1::K20, relsco1::KToutes});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationDivisionMEFGEP() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONDIVISIONMEFGEP", &TXiRelationDivisionMEFGEP::ClasseStatique(),
                    &ConstruireForme<relsco1::TNetRelationDivisionMEFGEP>,
                    {relsco1::K20, relsco1::KToutes, relsco1::K20, relsco1::KToutes});
  return d;
}

void AjouterDeclarationsRelationsClassesGroupes(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationRelationAlternancePeriodeCalendrierCalendrier(),
        &DeclarationRelationClasseMatiere(), &DeclarationRelationClasseMEF(),
        &DeclarationRelationCoursServiceGEP(), &DeclarationRelationDivisionMEFGEP(),
        &DeclarationRelationGroupeComposante(), &DeclarationRelationGroupeDivisionGEP(),
        &DeclarationRelationMatiereMatiereGEP(), &DeclarationRelationMatiereMEF(),
        &DeclarationRelationMatiereMEFGEP(), &DeclarationRelationPartiesDeClasse(),
        &DeclarationRelationProfesseurProfesseurGEP(), &DeclarationRelationRelationsMatiereMEF()})
    AListe.push_back(d);
}

}  // namespace tessaron
