// The towns' service of a base (IServiceVille), and its in-process twin
// IServiceIntegriteVille, which counts what refers to a town. A town needs
// a label. TrouverOuModifierOuCreerVille turns a label and a department
// code typed or imported as text into a town, in a transaction of its own:
// the department found by its code (made, with an empty label, when none
// has it), then the town of that label in it, else the only town of that
// label when no code is given, else the only one of that label without
// department, which gets it, else a new town. A deletion first clears the
// town from the addresses, the address copies, the birth places of pupils,
// staging pupils and teachers and the staging responsibles, through their
// services (each needed only when something is handed to it), in one
// transaction. Main thread only.
#include <cstdint>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_CoordonneesMemoire.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_EleveGEPDirect.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServiceSco_ResponsableGEP.h"
#include "school/interfaces/structure/ServiceSco_Departement.h"
#include "school/interfaces/structure/ServiceSco_Ville.h"
#include "school/model/life/TableSco_CoordonneesMemoire.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/people/TableSco_ResponsableGEP.h"
#include "school/model/structure/TableSco_Departement.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_Ville.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace service_ville {

constexpr auto& Villes = TableSco<&TBaseXiSco::XiVille>;
constexpr auto& Departements = TableSco<&TBaseXiSco::XiDepartement>;

// Every leading and trailing character up to the space removed.
UString SansBlancs(UStringView ATexte) {
  size_t d = 0, f = ATexte.size();
  while (d < f && ATexte[d] <= 32) ++d;
  while (f > d && ATexte[f - 1] <= 32) --f;
  return UString(ATexte.substr(d, f - d));
}

void RefuserSansLibelle(TAppelDeclare& a) {
  if (static_cast<const TypeVille*>(a.Enregistrement)->Libelle.empty())
    throw EResultat(Nouveau<TResultatBaseModificationElementImpossible>());
}

constexpr const char16_t* KNaissance = u"InfoNaissance.NumeroVilleNaissance";

void LibererVille(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t v = a.Numero;
  constexpr auto A = OOT_AnnulerSiErreur;
  if (auto l = B->XiCoordonnees()->ListerParVille(v); !l.empty())
    ServiceRequis<IServiceCoordonnees>(B)->ModifierNumeroVilleTableau(l, 0, A);
  if (auto l = ArticlesDontChampVaut(B->XiCoordonneesMemoire(), u"NumeroVille", v); !l.empty())
    ServiceRequis<IServiceCoordonneesMemoire>(B)->ModifierVilleTableauMemoire(l, 0, A);
  if (auto l = ArticlesDontChampVaut(B->XiEleve(), KNaissance, v); !l.empty())
    ServiceRequis<IServiceEleve>(B)->ModifierVilleNaissanceTableau(l, 0, A);
  if (auto l = ArticlesDontChampVaut(B->XiEleveGEP(), KNaissance, v); !l.empty()) {
    IPtr<IServiceEleveGEPDirect> s = ServiceRequis<IServiceEleveGEPDirect>(B);
    for (uint32_t n : l) {
      TypeEleveGEP e;
      B->XiEleveGEP()->LireExistant(n, e);
      e.InfoNaissance.NumeroVilleNaissance = 0;
      s->ModifierSurModele(n, e);
    }
  }
  if (auto l = B->XiProfesseur()->ListerProfesseursAvecNumeroVilleNaissance(v); !l.empty())
    ServiceRequis<IServiceProfesseur>(B)->ModifierVilleNaissanceTableau(l, 0, A);
  if (auto l = ArticlesDontChampVaut(B->XiResponsableGEP(), u"NumeroVille", v); !l.empty()) {
    IPtr<IServiceResponsableGEP> s = ServiceRequis<IServiceResponsableGEP>(B);
    for (uint32_t n : l) s->ModifierVille(n, 0);
  }
}

// Step by step: the department, then the three lookups, then the creation.
class TMethodesVille : public TObjetInterfacable, public TNonApplicable_IServiceVille {
 public:
  TS_CLASSE(TMethodesVille, TObjetInterfacable)
  TS_INTERFACES(IServiceVille)
  explicit TMethodesVille(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  void TrouverOuModifierOuCreerVille(const UString& ALibelleVille, const UString& ACodeDepartement,
                                     uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    const UString L = SansBlancs(ALibelleVille);
    const UString C = SansBlancs(ACodeDepartement);
    if (L.empty()) return;
    TPorteeTransaction t(B, 0, TypeRepliTransaction::Tables);
    const uint32_t D = C.empty() ? 0 : Departement(C);
    const uint32_t r = Trouver(L, C, D);
    t.Valider();
    ANumeroCree = r;
  }

 private:
  // The department of that code, made when none has it.
  uint32_t Departement(const UString& C) {
    if (const uint32_t d = B->XiDepartement()->TrouverParCodeNormalise(C)) return d;
    uint32_t d = 0;
    ServiceRequis<IServiceDepartement>(B)->Creer(C, u"", d);
    return d;
  }
  uint32_t Trouver(const UString& L, const UString& C, uint32_t D) {
    TXiVille* t = B->XiVille();
    if (const uint32_t v = t->TrouverParLibelleEtDepartement(L, D)) return v;
    if (const uint32_t u = t->TrouverParLibelle(L, false); u != 0 && C.empty()) return u;
    IPtr<IServiceVille> s = ServiceRequis<IServiceVille>(B);
    if (const uint32_t v = t->TrouverParLibelle(L, true)) {
      s->ModifierDepartement(v, D);
      return v;
    }
    uint32_t n = 0;
    s->Creer(L, D, n);
    return n;
  }

  TBaseXiSco* B;
};

// --- The in-process twin.

// The records of ATable whose contact details lie in the town.
uint32_t ParAdresse(TXiClientServeur_* ATable, const std::vector<uint32_t>& AAdresses) {
  size_t r = 0;
  for (uint32_t c : AAdresses) r += ArticlesDontChampVaut(ATable, u"NumeroCoordonnees", c).size();
  return static_cast<uint32_t>(r);
}

class TIntegriteVille : public TObjetInterfacable, public TNonApplicable_IServiceIntegriteVille {
 public:
  TS_CLASSE(TIntegriteVille, TObjetInterfacable)
  TS_INTERFACES(IServiceIntegriteVille)
  explicit TIntegriteVille(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  bool CompterReferencesVille(uint32_t v, uint32_t& ANbElevesNes, uint32_t& ANbElevesGEPNes,
                              uint32_t& ANbCoordonneesMemoire, uint32_t& ANbElevesAdresse,
                              uint32_t& ANbResponsables, uint32_t& ANbProfesseurs,
                              uint32_t& ANbPersonnels, uint32_t& ANbInspecteurs,
                              uint32_t& ANbEtablissements) override {
    TCustomXi::VerifierArticleExiste(B->XiVille(), v, false);
    auto Nb = [](const std::vector<uint32_t>& l) { return static_cast<uint32_t>(l.size()); };
    const std::vector<uint32_t> LAdresses = B->XiCoordonnees()->ListerParVille(v);
    ANbElevesNes = Nb(ArticlesDontChampVaut(B->XiEleve(), KNaissance, v));
    ANbElevesGEPNes = Nb(ArticlesDontChampVaut(B->XiEleveGEP(), KNaissance, v));
    ANbCoordonneesMemoire = Nb(ArticlesDontChampVaut(B->XiCoordonneesMemoire(), u"NumeroVille", v));
    ANbElevesAdresse = ParAdresse(B->XiEleve(), LAdresses);
    ANbResponsables = Nb(B->XiResponsable()->ListerParVille(v));
    ANbProfesseurs = Nb(B->XiProfesseur()->ListerProfesseursAvecNumeroVilleNaissance(v)) +
                     ParAdresse(B->XiProfesseur(), LAdresses);
    ANbPersonnels = ParAdresse(B->XiPersonnel(), LAdresses);
    ANbInspecteurs = ParAdresse(B->XiInspecteurPedagogique(), LAdresses);
    ANbEtablissements = ParAdresse(B->XiEtablissement(), LAdresses);
    return B->XiVille()->PeutSupprimer(v);
  }

 private:
  TBaseXiSco* B;
};

}  // namespace service_ville

const TDeclarationService& DeclarationServiceVille() {
  using enum TypeOperationDeclaree;
  using namespace service_ville;
  static const TDeclarationService d{
      .Nom = u"TServiceVille",
      .Interface = IServiceVille::IID,
      .Table = &Villes,
      .Operations = {{.Methode = u"CreerSurModele",
                      .Genre = CreationSurModele,
                      .Avant = &RefuserSansLibelle},
                     {.Methode = u"Creer", .Genre = Creation, .Avant = &RefuserSansLibelle},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"ModifierDepartement",
                      .Genre = Modification,
                      .Champ = u"NumeroDepartement"},
                     {.Methode = u"ModifierCodeCommuneInsee", .Genre = Modification},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &LibererVille}},
      .Liens = {{u"Creer", u"ANumeroDepartement", &Departements},
                {u"ModifierDepartement", u"ANumeroDepartement", &Departements},
                {.Methode = u"CreerSurModele",
                 .Parametre = u"AVille",
                 .Table = &Villes,
                 .Enregistrement = true}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesVille>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceVille);

// The twin: no method carries a right, so a remote call is refused.
const TDeclarationService& DeclarationServiceIntegriteVille() {
  using namespace service_ville;
  static const TDeclarationService d{
      .Nom = u"TServiceIntegriteVille",
      .Interface = IServiceIntegriteVille::IID,
      .Table = &Villes,
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TIntegriteVille>(b);
      },
      .Locale = true,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceIntegriteVille);

}  // namespace tessaron
