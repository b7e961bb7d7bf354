// The stored forms of the teachers' statuses (with the initial statuses) and
// of the user statistics of the web spaces.
#include "school/forms/people/FormesScoStatuts.h"

#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/settings/FormesScoSousFamilleSymptomeOutils.h"
#include "school/interfaces/people/ServiceSco_Statut.h"
#include "school/model/people/TableSco_Statut.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/model/people/TablesScoPersonnels.h"

namespace tessaron {

TS_RESOURCESTRING(RS_StatutDefinitif, u"Définitif");
TS_RESOURCESTRING(RS_StatutProvisoire, u"Provisoire");

namespace sous_famille_symptome {

// --- STATSUTILISATEURINTERNET.

// The table of the users of a web space; none for a space without one.
TXiClientServeur_* TableUtilisateursEspace(TBaseXi* ABase, int64_t AEspace) {
  if (AEspace == Espace_Etablissement) {
    auto* b = dynamic_cast<TBaseXiSco*>(ABase);
    return b ? b->XiPersonnel() : nullptr;
  }
  if (AEspace < Espace_Professeur || AEspace > Espace_Academie) return nullptr;
  return TableDeGenre(ABase, InfoType<TypeGenreEspace>(), AEspace);
}

class TNetStatsUtilisateurInternet
    : public TNetXiScoType<TypeStatsUtilisateurInternet, TypeNetStatsUtilisateurInternet> {
 public:
  TS_CLASSE(TNetStatsUtilisateurInternet, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void ApresConversionDepuisNet(const TypeNetStatsUtilisateurInternet& s,
                                TypeStatsUtilisateurInternet& m, IPtr<IErreur>& e,
                                int32_t) override {
    m.NumeroUtilisateur = 0;
    if (TXiClientServeur_* t = TableUtilisateursEspace(GetBase(), s.Espace))
      m.NumeroUtilisateur = TraduireIdentEnNumero(t, s.IdentUtilisateur, true, GetTable(), e);
  }
  void ApresConversionVersNet(const TypeStatsUtilisateurInternet& m,
                              TypeNetStatsUtilisateurInternet& s, IPtr<IErreur>& e, uint32_t,
                              int32_t) override {
    s.IdentUtilisateur = 0;
    if (TXiClientServeur_* t = TableUtilisateursEspace(GetBase(), m.Espace))
      s.IdentUtilisateur = TraduireNumeroEnIdent(t, m.NumeroUtilisateur, true, GetTable(), e);
  }
};

// --- STATUT.

class TNetStatut : public TNetXiScoType<TypeStatut, TypeNetStatut> {
 public:
  TS_CLASSE(TNetStatut, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// --- Initial articles.

// "Définitif" and "Provisoire": by origin, then a user's status of that
// label, which takes the origin; created (through the status service) only
// in mode 0.
class TGestionnaireArticlesInitiauxStatut : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiStatut* t = FBaseXiSco->XiStatut();
    if (!t) return;
    struct {
      const TChaineRessource* Libelle;
      TypeOrigineCreationStatutProfesseur Origine;
      TypeStatutProfesseur Statut;
    } const LArticles[] = {{&RS_StatutDefinitif, OCST_Pre_Definitif, STP_Definitif},
                           {&RS_StatutProvisoire, OCST_Pre_Provisoire, STP_Provisoire}};
    for (const auto& a : LArticles) {
      const UString LLibelle = Charger(*a.Libelle);
      bool LParOrigine = false;
      uint32_t n = ChercherOrigineOuLibelle(t, a.Origine, LLibelle, true, LParOrigine);
      if (n == 0 && !ARechercheSeule) {
        try {
          // Without the service the failure is traced (or summed up by the read).
          ServiceRequis<IServiceStatut>(FBaseXiSco)->Creer(LLibelle, a.Statut, a.Origine, n);
        } catch (...) {
          n = 0;
          TracerEchecArticleInitial(t, a.Origine, MessageDe(std::current_exception(), u"?"));
        }
      }
      if (n != 0 && !LParOrigine) DonnerOrigine(t, n, a.Origine);
      ApresRechercheArticleInitial(ARechercheSeule, n);
    }
  }
};

}  // namespace sous_famille_symptome

// --- Declarations.

using namespace sous_famille_symptome;

const TDeclarationTableStockee& DeclarationStatsUtilisateurInternet() {
  static const TDeclarationTableStockee d = Simple(
      u"STATSUTILISATEURINTERNET", TXiStatsUtilisateurInternet::ClasseStatique(),
      &ConstruireForme<TNetStatsUtilisateurInternet>, {V20, V20, TypeVersion(), TypeVersion()});
  return d;
}

const TDeclarationTableStockee& DeclarationStatut() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        Simple(u"STATUT", TXiStatut::ClasseStatique(), &ConstruireForme<TNetStatut>,
               {V20, TypeVersion(), TypeVersion{12, 0, 0, 0}, TypeVersion()});
    r.Createur = [](TBaseXi* b) -> IPtr<IGestionnaireArticlesInitiaux> {
      return Nouveau<TGestionnaireArticlesInitiauxStatut>(b);
    };
    return r;
  }();
  return d;
}

void AjouterDeclarationsStatuts(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationStatsUtilisateurInternet(), &DeclarationStatut()})
    AListe.push_back(d);
}

}  // namespace tessaron
