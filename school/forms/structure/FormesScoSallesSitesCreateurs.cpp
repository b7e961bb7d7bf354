// The initial-record creators of the rooms, the timetable sequences and the
// sites, and the site service's accessors.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/structure/FormesScoSallesSites.h"
#include "school/interfaces/structure/ServiceSco_Salle.h"
#include "school/interfaces/structure/ServiceSco_SequenceHoraire.h"
#include "school/interfaces/structure/ServiceSco_Site.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_SequenceHoraire.h"
#include "school/model/structure/TableSco_Site.h"

namespace tessaron {

// Finds or creates the records that the room, sequence and site tables need at the start, and
// gives access to the site service. Each manager looks in its table first and asks the matching
// service only when nothing suitable is found; the room and site managers also hold back when told
// to search only. Those two then record the number found in the table object, where 0 stands for
// no record.
IPtr<IServiceSite> GetServiceSite(const TBaseXi* ABaseXi) {
  return Service<IServiceSite>(ABaseXi);
}

IPtr<IServiceSite> GetServiceSite(const TListeProxiesServicesInvocables* AListe) {
  // A null list gives a null service, so callers test one result for both cases.
  return AListe ? AListe->GetService<IServiceSite>() : nullptr;
}

namespace {

// The reserved empty room: the room whose name is empty, created before the
// other initial records.
class TGestionnaireArticlesInitiauxSalle : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void PreparerArticlesInitiaux(bool ARechercheSeule) override {
    TXiSalle* t = FBaseXiSco->XiSalle();
    uint32_t n = 0;
    // Ranks run from 1 to NbArticles(), and the loop stops at the first empty name. With rooms
    // "A", "" and "B", n becomes the number of the room at rank 2.
    for (int32_t i = 1; i <= t->NbArticles() && n == 0; ++i) {
      const uint32_t k = t->NumeroDeRang(i);
      const TypeSalle* r = t->TrouverArticle(k);
      if (r && r->Nom.empty()) n = k;
    }
    if (n == 0 && !ARechercheSeule) {
      try {
        if (IPtr<IServiceSalle> s = Service<IServiceSalle>(FBaseXiSco)) s->Creer(UString(), n);
      } catch (...) {
        TracerEchecArticleInitial(t, 0, MessageDe(std::current_exception(), u"?"));
        // The service may have set n before it threw, so it is cleared again. Any exception is
        // traced and goes no further, and the steps below still run.
        n = 0;
      }
      // A number counts only if the table really holds its record.
      if (!t->TrouverArticle(n)) n = 0;
    }
    // Runs in search-only mode too, so a failed search stores 0 over any earlier number.
    t->SetNumeroSalleVide(n);
    ApresRechercheArticleInitial(ARechercheSeule, n);
  }
};

// An empty table of timetable sequences gets the default ones, whatever the
// caller may do.
class TGestionnaireArticlesInitiauxSequenceHoraire : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool) override {
    TXiSequenceHoraire* t = FBaseXiSco->XiSequenceHoraire();
    // One remaining sequence is enough to stop the filling: defaults removed singly do not come
    // back, but an emptied table is filled again.
    if (t->NbArticles() > 0) return;
    try {
      if (IPtr<IServiceSequenceHoraire> s = Service<IServiceSequenceHoraire>(FBaseXiSco))
        s->RemplirSequencesParDefaut();
    } catch (const Exception&) {
      TracerEchecArticleInitial(t, 0, MessageDe(std::current_exception(), u"?"));
    }
  }
};

// The principal site, found by its origin.
class TGestionnaireArticlesInitiauxSite : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiSite* t = FBaseXiSco->XiSite();
    TArticleInitial<TypeSite> a;
    // The search key and the OrigineCreation written by the creation step below must stay the same
    // value, or a created site would not be found by its origin next time.
    a.Cle = OCS_Pre_Principal;
    a.Origine = [](const TypeSite& r) { return static_cast<int64_t>(r.OrigineCreation); };
    a.Creer = [this, t](TypeSite& r) -> uint32_t {
      r.Nom = u"Principal";
      r.Couleur = CCouleurSitePrincipal;
      r.OrigineCreation = OCS_Pre_Principal;
      uint32_t n = 0;
      if (IPtr<IServiceSite> s = GetServiceSite(FBaseXiSco)) s->CreerSurModele(r, n);
      // Without a service n is still 0, and a number unknown to the table also becomes 0.
      return t->TrouverArticle(n) ? n : 0;
    };
    const uint32_t n = TrouverOuCreerArticleInitial<TypeSite>(t, a, ARechercheSeule);
    t->SetNumeroSitePrincipal(n);
    ApresRechercheArticleInitial(ARechercheSeule, n);
  }
};

}  // namespace

// The manager classes are local to this unit, so these three functions are how the table
// declarations reach them.
IPtr<IGestionnaireArticlesInitiaux> CreerGestionnaireArticlesInitiauxSalle(TBaseXi* ABaseXi) {
  return Nouveau<TGestionnaireArticlesInitiauxSalle>(ABaseXi);
}

IPtr<IGestionnaireArticlesInitiaux> CreerGestionnaireArticlesInitiauxSequenceHoraire(
    TBaseXi* ABaseXi) {
  return Nouveau<TGestionnaireArticlesInitiauxSequenceHoraire>(ABaseXi);
}

IPtr<IGestionnaireArticlesInitiaux> CreerGestionnaireArticlesInitiauxSite(TBaseXi* ABaseXi) {
  return Nouveau<TGestionnaireArticlesInitiauxSite>(ABaseXi);
}

}  // namespace tessaron
