// The stored forms of the forecast classes and courses, with the empty
// forecast class.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/forecast/FormesScoPrevisionnel.h"
#include "school/forms/structure/FormesScoClassesCoursOutils.h"
#include "school/interfaces/forecast/ServiceSco_ClassePrev.h"
#include "school/interfaces/forecast/ServiceSco_CoursPrevisionnel.h"
#include "school/model/forecast/TableSco_AlignementPrevisionnel.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/forecast/TableSco_CoursPrevisionnel.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/queries/forecast/RequetesPrevisionnels.h"

namespace tessaron {

namespace formes_classes {

// --- TNetClassePrev and its older form.

class TNetClassePrev : public TNetXiScoType<TypeClassePrev, TypeNetClassePrev> {
 public:
  TS_CLASSE(TNetClassePrev, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // The level is required in mode 1 for a named planned class.
  void ApresConversionDepuisNet(const TypeNetClassePrev& s, TypeClassePrev& m, IPtr<IErreur>& e,
                                int32_t AMode) override {
    m.NumeroNiveau = TraduireIdentEnNumero(Table<TXiNiveau>(*this), s.IdentNiveau,
                                           AMode == 1 && !s.Nom.empty(), GetTable(), e);
  }
  void ApresConversionVersNet(const TypeClassePrev& m, TypeNetClassePrev& s, IPtr<IErreur>& e,
                              uint32_t, int32_t) override {
    s.IdentNiveau =
        TraduireNumeroEnIdent(Table<TXiNiveau>(*this), m.NumeroNiveau, false, GetTable(), e);
  }
};

class TNetClassePrevAvant2400 : public TNetClassePrev {
 public:
  TS_CLASSE(TNetClassePrevAvant2400, TNetClassePrev)
  using TNetClassePrev::TNetClassePrev;
  // A named planned class without level gets one; reports nothing.
  void ApresCreationLecture(const void*, uint32_t ANumero, IPtr<IErreur>&,
                            void* AMemoire) override {
    const auto* c = static_cast<const TypeClassePrev*>(AMemoire);
    if (!c || c->Nom.empty() || c->NumeroNiveau != 0) return;
    try {
      ServiceRequis<IServiceClassePrev>(GetBase())->InitialiserNiveau(ANumero);
    } catch (...) {
      TracerEchecArticleInitial(GetTable(), ANumero, MessageDe(std::current_exception(), u"?"));
    }
  }
};

// --- The empty records.

class TGestionnaireArticlesInitiauxClassePrev : public TGestionnaireArticlesInitiauxNebrix {
 public:
  TS_CLASSE(TGestionnaireArticlesInitiauxClassePrev, TGestionnaireArticlesInitiauxNebrix)
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void PreparerArticlesInitiaux(bool ARechercheSeule) override {
    TXiClassePrev* t = FBaseXiSco->XiClassePrev();
    if (!t) return;
    uint32_t LVide = t->ChercherParNom(u"");
    if (LVide == 0 && !ARechercheSeule) {
      try {
        ServiceRequis<IServiceClassePrev>(FBaseXiSco)->Creer(u"", true, LVide);
      } catch (...) {
        TracerEchecArticleInitial(t, 0, MessageDe(std::current_exception(), u"?"));
        LVide = 0;
      }
      if (!t->ArticleExiste(LVide)) LVide = 0;
    }
    t->SetNumeroClassePrevInitiale(LVide);
  }
};

}  // namespace formes_classes

IPtr<IServiceClassePrev> GetServiceClassePrev(const TBaseXi* ABase) {
  return Service<IServiceClassePrev>(ABase);
}

namespace formes_cours {

// --- Planned courses.

class TNetCoursPrevisionnel
    : public TNetXiScoType<TypeCoursPrevisionnel, TypeNetCoursPrevisionnel> {
 public:
  TS_CLASSE(TNetCoursPrevisionnel, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back({.ChampIdent = u"IdentNiveau",
                 .ChampNumero = u"NumeroNiveau",
                 .Cible = &TXiNiveau::ClasseStatique()});
    r.push_back({.ChampIdent = u"IdentServicePrev",
                 .ChampNumero = u"NumeroServicePrev",
                 .Cible = &TXiServicePrevisionnel::ClasseStatique()});
    r.push_back({.ChampIdent = u"IdentAlignementPrev",
                 .ChampNumero = u"NumeroAlignementPrev",
                 .Cible = &TXiAlignementPrevisionnel::ClasseStatique()});
  }
  void ApresConversionDepuisNet(const TypeNetCoursPrevisionnel& s, TypeCoursPrevisionnel& m,
                                IPtr<IErreur>&, int32_t) override {
    m.ListeCompositions.Clear();
    m.ListeCompositions.Grow(static_cast<int32_t>(s.ListeCompositions.size()));
    for (const TypeNetCompositionCoursPrev& c : s.ListeCompositions)
      m.ListeCompositions.Append({c.NombreCours, c.DureeCours, c.Quinzaine, c.Dedoublement});
  }
  void ApresConversionVersNet(const TypeCoursPrevisionnel& m, TypeNetCoursPrevisionnel& s,
                              IPtr<IErreur>&, uint32_t, int32_t) override {
    s.ListeCompositions.resize(static_cast<size_t>(m.ListeCompositions.Count()));
    for (int32_t i = 0; i < m.ListeCompositions.Count(); ++i) {
      const TypeCompositionCoursPrev& c = m.ListeCompositions[i];
      s.ListeCompositions[static_cast<size_t>(i)] = {c.NombreCours, c.DureeCours, c.Quinzaine,
                                                     c.Dedoublement};
    }
  }
};

// A planned course without level gets its service's planned class's level,
// or the common level of its alignment; reports nothing.
class TNetCoursPrevisionnelAvant2400 : public TNetCoursPrevisionnel {
 public:
  TS_CLASSE(TNetCoursPrevisionnelAvant2400, TNetCoursPrevisionnel)
  using TNetCoursPrevisionnel::TNetCoursPrevisionnel;
  void ApresCreationLecture(const void*, uint32_t ANumero, IPtr<IErreur>&,
                            void* AMemoire) override {
    const auto* c = static_cast<const TypeCoursPrevisionnel*>(AMemoire);
    TBaseXiSco* b = BaseXiSco();
    if (!c || !b || c->NumeroNiveau != 0) return;
    try {
      int64_t LNiveau = 0;
      TypeServicePrevisionnel s;
      if (b->XiServicePrevisionnel() && b->XiServicePrevisionnel()->Lire(c->NumeroServicePrev, s)) {
        TypeClassePrev p;
        if (b->XiClassePrev() && b->XiClassePrev()->Lire(s.NumeroClassePrev, p))
          LNiveau = p.NumeroNiveau;
      } else if (b->RequetesPrevisionnels()) {
        LNiveau = b->RequetesPrevisionnels()->GetNiveauCommun(c->NumeroAlignementPrev);
      }
      // The query's -1 (no class readable) is refused as no level, and traced.
      ServiceRequis<IServiceCoursPrevisionnel>(b)->ModifierNiveau(ANumero,
                                                                  static_cast<uint32_t>(LNiveau));
    } catch (...) {
      TracerEchecArticleInitial(GetTable(), ANumero, MessageDe(std::current_exception(), u"?"));
    }
  }
};

}  // namespace formes_cours

// --- Declarations.

const TDeclarationTableStockee& DeclarationClassePrev() {
  static const TDeclarationTableStockee d = [] {
    auto r = DeclarerTable(u"CLASSEPREV", &TXiClassePrev::ClasseStatique(),
                           &ConstruireForme<formes_classes::TNetClassePrev>,
                           {formes_classes::V(20), {}, formes_classes::V(12), {}});
    r.FormesAnciennes = {
        {formes_classes::V(24), &ConstruireForme<formes_classes::TNetClassePrevAvant2400>}};
    r.Createur = &formes_classes::Createur<formes_classes::TGestionnaireArticlesInitiauxClassePrev>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationCoursPrevisionnel() {
  static const TDeclarationTableStockee d = [] {
    auto r = DeclarerTable(u"COURSPREVISIONNEL", &TXiCoursPrevisionnel::ClasseStatique(),
                           &ConstruireForme<formes_cours::TNetCoursPrevisionnel>,
                           {formes_cours::V(20), {}, formes_cours::V(20), {}});
    r.FormesAnciennes = {
        {formes_cours::V(24), &ConstruireForme<formes_cours::TNetCoursPrevisionnelAvant2400>}};
    return r;
  }();
  return d;
}

// The forecast services before the relations whose after-read hooks change
// them.
void AjouterDeclarationsPrevisionnel(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationAHE(), &DeclarationAlignementMatierePrevisionnel(),
        &DeclarationAlignementPrevisionnel(), &DeclarationClassePrev(),
        &DeclarationCoursPrevisionnel(), &DeclarationProfesseurPrevisionnel(),
        &DeclarationRelationClassePrevMef(), &DeclarationRelationDisciplineStructurePRV(),
        &DeclarationServicePrevisionnel(), &DeclarationRelationServicesPrevisionnels(),
        &DeclarationRelationServicePrevisionnelMatiereMEF(),
        &DeclarationRelationStructureMatiereMEF(), &DeclarationRelationStructureServiceClassePrev(),
        &DeclarationRelationProfAHE(), &DeclarationRelationProfesseurPrevisionnel()})
    AListe.push_back(d);
}

}  // namespace tessaron
