// Stored forms of punishments, the web-publication tree, regimes and the
// school-life association tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "database/BaseXi.h"
#include "essais/DossierEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/forms/life/FormesScoPunitionsRegimes.h"
#include "school/forms/settings/FormesScoFamilles.h"
#include "school/forms/tests/ArticlesRequisEssai.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/interfaces/life/ServiceSco_PublicationSurInternet.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_RegimeEleve.h"
#include "school/interfaces/life/ServiceSco_RegimeSortie.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/queries/core/RequetesPlaces.h"

namespace tessaron {
namespace formes_punitions {
using namespace essai;

// The services of the tests: every call noted, each applied to the table;
// Echec makes the creations it accepts fail, Bogue the calls it accepts
// raise a programming error (by the noted call).
class TServicesEssai : public TObjetInterfacable,
                       public TNonApplicable_IServicePublicationSurInternet,
                       public TNonApplicable_IServicePunition {
 public:
  // The two TNonApplicable_ bases supply the interface methods that the tests do not exercise;
  // only the overrides below do real work on the table.
  TS_CLASSE(TServicesEssai, TObjetInterfacable)
  TS_INTERFACES(IServicePublicationSurInternet, IServicePunition)
  explicit TServicesEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // The services stand in for the system's own: the tree's creation reaches them through the
  // proxies set up in FormesPunitionsRegimes, and the tests then read both the table and Appels.
  void Creer(uint32_t APere, const UString& ANom, uint32_t AIndice, const TypeHttpVariable& AType,
             const UString& AValeur, uint32_t ARang, bool APublie, uint32_t& ANumero) override {
    // Noted before Echec is asked, so a refused creation still appears in Appels, while ANumero is
    // left unassigned and no row is made.
    Noter("Creer " + VersUtf8(ANom));
    // EInvalidOperation is the refusal that the tree's creation passes over; the logic_error
    // raised by Noter is the kind that must get out of it.
    if (Echec && Echec(ANom)) throw EInvalidOperation(u"refusé");
    TypePublicationSurInternet r;
    r.IdentPere = APere;
    r.Nom = ANom;
    r.Indice = AIndice;
    r.TypeVariable = AType;
    // Current and default values start equal here and in the two lines below, so a node just
    // created does not look as if its value, rank or publication had been changed.
    r.Valeur = r.ValeurParDefaut = AValeur;
    r.Rang = r.RangParDefaut = ARang;
    r.Publie = r.PublieParDefaut = APublie;
    ANumero = B->XiPublicationSurInternet()->CreerArticle(r);
  }
  // The last argument is ignored in the three setters: they change the value alone and leave the
  // ValeurModifie and PublieModifie flags of the row as they were.
  void ModifierValeur(uint32_t n, const UString& v, bool) override {
    Modifier(n, "Valeur", [&](TypePublicationSurInternet& r) { r.Valeur = v; });
  }
  void ModifierRang(uint32_t n, uint32_t v, bool) override {
    Modifier(n, "Rang", [&](TypePublicationSurInternet& r) { r.Rang = v; });
  }
  void ModifierPublie(uint32_t n, bool v, bool) override {
    Modifier(n, "Publie", [&](TypePublicationSurInternet& r) { r.Publie = v; });
  }
  // Noter comes first, so a Bogue that accepts the call raises before the row is removed.
  void Supprimer(uint32_t n) override {
    Noter("Supprimer " + std::to_string(n));
    B->XiPublicationSurInternet()->Supprimer(n);
  }
  using TNonApplicable_IServicePublicationSurInternet::CreerSurModele;
  // The using-declaration above keeps the publication overload visible; without it this override
  // for punishments would hide it. It creates nothing and answers 0.
  void CreerSurModele(TypePunition&, bool, uint32_t, uint32_t& n) override { n = 0; }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t>,
                                   const TypeOptionOperationTableau&) override {
    return nullptr;
  }
  using TNonApplicable_IServicePublicationSurInternet::Modifier;
  // The only punishment call that changes the table. The converter's work is counted by the tests
  // through the "Punition " prefix noted here, so that text must stay in step with their filters.
  void Modifier(uint32_t n, TypePunition& r) override {
    Noter("Punition " + std::to_string(n));
    // The table works on a copy, so the caller's record stays as it was passed.
    TypePunition c = r;
    B->XiPunition()->Modifier(n, c);
  }
  // This call and the next are pushed straight into Appels, without Noter, so Bogue is not
  // consulted for them.
  void ModifierNature(uint32_t n, uint32_t v) override {
    Appels.push_back("Nature " + std::to_string(n) + " " + std::to_string(v));
  }
  void ModifierRetenueMultiple(uint32_t n, bool v) override {
    Appels.push_back("RetenueMultiple " + std::to_string(n) + " " + std::to_string(v));
  }
  TBaseXiSco* B;
  // One list for three services: TRegimesEssai and TSortiesEssai hold a reference to it, so the
  // order of calls between services is kept.
  std::vector<std::string> Appels;
  // An empty function means no failure, which is why the tests switch Echec and Bogue off by
  // assigning nullptr.
  std::function<bool(const UString&)> Echec;
  std::function<bool(const std::string&)> Bogue;

 private:
  void Noter(std::string AAppel) {
    Appels.push_back(std::move(AAppel));
    // The text is read back from the list because AAppel has been moved from. The call is recorded
    // before the throw, so Appels shows the call that raised.
    if (Bogue && Bogue(Appels.back())) throw std::logic_error(Appels.back());
  }
  // Reads the whole row, lets AChanger alter one field and writes the whole row back. The call is
  // noted first, so an error raised by Bogue leaves the row untouched. The noted text is the
  // field's name and the number, such as "Valeur 12".
  void Modifier(uint32_t n, const char* AQuoi,
                const std::function<void(TypePublicationSurInternet&)>& AChanger) {
    Noter(std::string(AQuoi) + " " + std::to_string(n));
    TypePublicationSurInternet r;
    B->XiPublicationSurInternet()->Lire(n, r);
    AChanger(r);
    B->XiPublicationSurInternet()->Modifier(n, r);
  }
};

// Creates pupil regimes in the table and notes them in the list owned by TServicesEssai, not in
// one of its own.
class TRegimesEssai : public TObjetInterfacable, public TNonApplicable_IServiceRegimeEleve {
 public:
  TS_CLASSE(TRegimesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceRegimeEleve)
  TRegimesEssai(TBaseXiSco* ABase, std::vector<std::string>* AAppels)
      : TObjetInterfacable(true), B(ABase), Appels(*AAppels) {}
  void Creer(const UString& ALibelle, const TypeRepasEleve& ARepas, bool AInternat,
             uint32_t& n) override {
    // Neither this service nor TSortiesEssai consults Echec or Bogue: their creations are noted
    // and go straight to the table.
    Appels.push_back("Regime " + VersUtf8(ALibelle));
    TypeRegimeEleve r;
    r.LibelleLong = ALibelle;
    r.GenreRegime = ARepas;
    r.Internat = AInternat;
    n = B->XiRegimeEleve()->CreerArticle(r);
  }
  TBaseXiSco* B;
  // A reference into TServicesEssai, which must outlive this object; the fixture ensures it by
  // declaring Services before Regimes and Sorties.
  std::vector<std::string>& Appels;
};

// The same arrangement for exit regimes. The noted text is just "Sortie", without the code, which
// may be empty.
class TSortiesEssai : public TObjetInterfacable, public TNonApplicable_IServiceRegimeSortie {
 public:
  TS_CLASSE(TSortiesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceRegimeSortie)
  TSortiesEssai(TBaseXiSco* ABase, std::vector<std::string>* AAppels)
      : TObjetInterfacable(true), B(ABase), Appels(*AAppels) {}
  void Creer(const UString& ACode, const UString& ADescription, uint32_t& n) override {
    Appels.push_back("Sortie");
    TypeRegimeSortie r;
    r.Code = ACode;
    r.Description = ADescription;
    n = B->XiRegimeSortie()->CreerArticle(r);
  }
  TBaseXiSco* B;
  std::vector<std::string>& Appels;
};

// A proxy that only carries a service object given through SetService. Invoquer is empty, so
// nothing is serialised and the tests stay within the process.
class TProxyEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyEssai, TProxyServiceInvocable)
  explicit TProxyEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// Tells the code under test which kind of application it runs in. The tests rely on two values:
// with 2 the publication tree has a creator, with 12 it has none.
class TInformationApplicationEssai : public TObjetInterfacable,
                                     public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationApplicationEssai, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  explicit TInformationApplicationEssai(uint8_t AType) : TObjetInterfacable(true), Type(AType) {}
  UString GetNomProduit() override { return u"Serveur"; }
  UString VersionEnTexte(const TypeVersion& v) override { return v.EnChaine(); }
  uint8_t GetTypeApplication() override { return Type; }
  uint8_t Type;
};

class FormesPunitionsRegimes : public DossierEssai {
 protected:
  FormesPunitionsRegimes() {
    // Must be in place before a test asks for the tree's creator:
    // RechercheSeuleEtGenreDApplication shows that without this extension Createur returns
    // nothing.
    FInformation.Ajouter(IInformationApplication::IID,
                         Nouveau<TInformationApplicationEssai>(uint8_t{2}));
    // Wraps a service in a proxy for the given identifier and adds it to Proxies; the list is
    // handed to the base only once the four are in it.
    auto Inscrire = [&](const TGUID& g, IPtr<IInterface> s) {
      IPtr<IProxyServiceInvocable> p = Nouveau<TProxyEssai>(g);
      p->SetService(std::move(s));
      Proxies.AjouterProxy(p);
    };
    // The same object is registered here and under IServicePunition below, so publication and
    // punishment calls meet in one Appels and obey the same Bogue.
    Inscrire(IServicePublicationSurInternet::IID,
             IPtr<IInterface>(static_cast<IServicePunition*>(Services.get())));
    Inscrire(IServicePunition::IID,
             IPtr<IInterface>(static_cast<IServicePunition*>(Services.get())));
    Inscrire(IServiceRegimeEleve::IID,
             IPtr<IInterface>(static_cast<IServiceRegimeEleve*>(Regimes.get())));
    Inscrire(IServiceRegimeSortie::IID,
             IPtr<IInterface>(static_cast<IServiceRegimeSortie*>(Sorties.get())));
    // The base receives the address of a member of this fixture, not a list of its own, hence the
    // reset in the destructor.
    TSetupBaseXi::SetListeProxies(b.Xi(), &Proxies);
  }
  // Members are destroyed in reverse order, so Proxies goes before b. Withdrawing the pointer here
  // keeps the base from holding the address of a dead list while it is itself being destroyed.
  ~FormesPunitionsRegimes() override { TSetupBaseXi::SetListeProxies(b.Xi(), nullptr); }

  // A nature for the punishments that the tests make (it is required).
  uint32_t NaturePunitionEssai() const {
    TXiNaturePunition* t = b.Xi()->XiNaturePunition();
    // Reuses the first nature, if there is one, so that calling this for several punishments does
    // not add a nature each time. Ranks start at 1.
    if (t->NbArticles() > 0) return t->NumeroDeRang(1);
    TypeNaturePunition r;
    t->ValeursParDefaut(r);
    r.Libelle = u"Retenue";
    return t->CreerArticle(r);
  }
  TXiPublicationSurInternet* Arbre() const { return b.Xi()->XiPublicationSurInternet(); }
  // The article of the node (parent's Ident, name, Indice), or 0.
  uint32_t Noeud(uint32_t APere, const UString& ANom, uint32_t AIndice = 0) const {
    TypePublicationSurInternet r;
    // A linear walk by rank, from 1 to NbArticles inclusive. The first row matching parent, name
    // and Indice wins.
    for (int32_t i = 1; i <= Arbre()->NbArticles(); ++i) {
      const uint32_t n = Arbre()->NumeroDeRang(i);
      // The parent is compared by Ident, not by article number, so callers go through IdentDe. A
      // parent of 0 selects the root nodes.
      if (Arbre()->Lire(n, r) && r.IdentPere == APere && r.Nom == ANom && r.Indice == AIndice)
        return n;
    }
    return 0;
  }
  // Maps "not found" to 0, which lets lookups be nested without checks. Since 0 is also the parent
  // of the roots, a missing node in the middle of a chain makes the next lookup search among the
  // roots instead of failing.
  uint32_t IdentDe(uint32_t n) const { return n ? Arbre()->GetIdent(n) : 0; }
  TypePublicationSurInternet Lire(uint32_t n) const {
    TypePublicationSurInternet r;
    // A failed read marks the test as failed but does not stop it; the caller then gets a default
    // record.
    EXPECT_TRUE(Arbre()->Lire(n, r));
    return r;
  }
  // The first-level tab of a space with that Indice.
  uint32_t OngletDeLEspace(TypeGenreEspace e, uint32_t AIndice) const {
    // The tabs do not hang directly under the space: the path is Espace with Indice e, then an
    // Onglet of Indice 0, then the tab itself. For tab 61 of the teachers this is Espace / Onglet
    // 0 / Onglet 61.
    const uint32_t LRacine = Noeud(IdentDe(Noeud(0, u"Espace", e)), u"Onglet", 0);
    return Noeud(IdentDe(LRacine), u"Onglet", AIndice);
  }
  // Runs the creation again on the base as it stands. It is used both on an empty table and to
  // check how an existing tree is brought up to date.
  void CreerArbre() {
    IPtr<IGestionnaireArticlesInitiaux> g = DeclarationPublicationSurInternet().Createur(b.Xi());
    // A fatal assertion leaves only this function: the calling test goes on after it.
    ASSERT_TRUE(g);
    // The argument false asks for the real work; with true the same call creates nothing, as
    // RechercheSeuleEtGenreDApplication checks.
    g->CreerArticlesInitiaux(false);
  }

  // Declared first because the three services below are built from b.Xi(); moving it would hand
  // them a base not yet constructed.
  TBaseFormesScoEssai b;
  IPtr<TServicesEssai> Services = Nouveau<TServicesEssai>(b.Xi());
  IPtr<TRegimesEssai> Regimes = Nouveau<TRegimesEssai>(b.Xi(), &Services->Appels);
  IPtr<TSortiesEssai> Sorties = Nouveau<TSortiesEssai>(b.Xi(), &Services->Appels);
  TListeProxiesServicesInvocables Proxies;
  TInscriptionExtensions FInformation;
};

// --- Forms by version and product.

TEST_F(FormesPunitionsRegimes, FormesSelonVersionEtProduit) {
  // Each row asks for one table at one version and product. The rows sit on both sides of a
  // boundary: RELATIONDOSSIERINFOMEDICAL gives no form at 9, the older form at 12 and the current
  // one at 24, and PUNITION at 21.5 differs between the three products tried.
  struct TCas {
    const char16_t* Table;
    TypeVersion Version;
    TypeProduitCorvalis Produit;
    const char16_t* Forme;  // none: not stored
  } LCas[] = {
      {u"PUNITION", {21, 5, 0, 0}, PCV_MALVERO, u"TNetPunitionAvant22_0_0"},
      {u"PUNITION", {22, 0, 0, 0}, PCV_MALVERO, u"TNetPunition"},
      {u"PUNITION", {21, 5, 0, 0}, PCV_NEBRIX, nullptr},
      {u"PUNITION", {21, 5, 0, 0}, PCV_QT, u"TNetPunition"},
      {u"PROFESSION", {9, 0, 0, 0}, PCV_MALVERO, nullptr},
      {u"PROFESSION", {9, 0, 0, 0}, PCV_KIV, u"TNetProfession"},
      {u"PUBLICATIONSURINTERNET", {5, 0, 0, 0}, PCV_MALVERO, u"TNetPublicationSurInternet"},
      {u"REGIMESORTIE", {11, 9, 0, 0}, PCV_MALVERO, nullptr},
      {u"REGIMESORTIE", {12, 0, 0, 0}, PCV_MALVERO, u"TNetRegimeSortie"},
      {u"RAISONNONCOTISATIONMUTUELLE", {21, 0, 0, 0}, PCV_QT, nullptr},
      {u"RELATIONBOURSEELEVE", {23, 9, 0, 0}, PCV_NEBRIX, nullptr},
      {u"RELATIONBOURSEELEVEGEP", {24, 0, 0, 0}, PCV_KIV, u"TNetRelationBourseEleveGEP"},
      {u"RELATIONDOSSIERINFOMEDICAL",
       {12, 0, 0, 0},
       PCV_MALVERO,
       u"TNetRelationDossierInfoMedicalScoAvant24"},
      {u"RELATIONDOSSIERINFOMEDICAL",
       {24, 0, 0, 0},
       PCV_MALVERO,
       u"TNetRelationDossierInfoMedical"},
      {u"RELATIONDOSSIERINFOMEDICAL", {9, 0, 0, 0}, PCV_MALVERO, nullptr},
      {u"RELATIONDOCJOINTELEVEEVENEMENTVS", {23, 9, 0, 0}, PCV_QT, nullptr},
      {u"RELATIONOBSERVATIONINDIVIDU", {21, 9, 0, 0}, PCV_KIV, nullptr},
      {u"RELATIONPROFESSEURETABLISSEMENTVS", {21, 9, 0, 0}, PCV_MALVERO, nullptr},
      {u"RELATIONOBSERVATIONINDIVIDU", {22, 0, 0, 0}, PCV_KIV, u"TNetRelationObservationIndividu"},
      {u"RELATIONFAMILLE", {3, 0, 0, 0}, PCV_MALVERO, u"TNetRelationFamille"},
  };
  for (const auto& c : LCas) {
    b.Instancier(c.Version, c.Produit);
    // Looked up again after Instancier in each round, since the answer depends on the version and
    // product just set.
    TNetXi* f = b.Net->GetNetTableParNom(c.Table);
    SCOPED_TRACE(VersUtf8(c.Table) + " " + VersUtf8(c.Version.EnChaine()));
    // A table that is not stored has no form at all, so the lookup must give null and there is no
    // class name to compare.
    if (!c.Forme) {
      EXPECT_EQ(f, nullptr);
      continue;
    }
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(UString(f->Classe().Nom), c.Forme);
  }
}

// --- The web-publication tree.

TEST_F(FormesPunitionsRegimes, NouvelleBaseRecoitLArbreComplet) {
  b.Nouvelle();
  // Each default node must have become one row: neither a missing node nor a double would keep the
  // counts equal.
  EXPECT_EQ(Arbre()->NbArticles(), static_cast<int32_t>(ArbrePublicationDefaut().size()));
  // Pins the size of the default tree itself. A node added to or removed from the tree has to be
  // reflected here, and in the list of tabs below if it is one of the teachers'.
  EXPECT_EQ(ArbrePublicationDefaut().size(), 277u);

  // The tabs of the teachers' space, in order, with their ranks.
  std::string LOnglets;
  const uint32_t LRacine =
      IdentDe(Noeud(IdentDe(Noeud(0, u"Espace", Espace_Professeur)), u"Onglet", 0));
  // Guards the filter in the loop: with 0 here the comparison would be made against the parent of
  // the root nodes.
  ASSERT_NE(LRacine, 0u);
  for (uint32_t n : OngletsDeLEspace(Arbre(), Espace_Professeur)) {
    const TypePublicationSurInternet r = Lire(n);
    // The walk also returns tabs nested in other tabs; only those directly under the space's root
    // tab are wanted here.
    if (r.IdentPere != LRacine) continue;
    // Each tab becomes "Indice:Rang", with a star if it is unpublished: "90:10*" is tab 90,
    // eleventh in order because ranks start at 0, and not published. One string then checks order,
    // rank and publication together.
    LOnglets +=
        std::to_string(r.Indice) + ":" + std::to_string(r.Rang) + (r.Publie ? "" : "*") + " ";
  }
  EXPECT_EQ(LOnglets,
            "7:0 61:1 3:2 84:3 55:4 4:5 57:6 39:7 43:8 52:9 90:10* 2:11 79:12 59:13 82:14 6:15 ");

  // The unpublished tabs of the parents' space, at any depth.
  std::vector<uint32_t> LNonPublies;
  // No filter on the parent this time, so nested tabs count too. The expected list follows the
  // order of the walk, not that of the Indice.
  for (uint32_t n : OngletsDeLEspace(Arbre(), Espace_Parent))
    if (!Lire(n).Publie) LNonPublies.push_back(Lire(n).Indice);
  EXPECT_EQ(LNonPublies,
            (std::vector<uint32_t>{32, 18, 20, 58, 37, 66, 40, 14, 15, 52, 42, 46, 36}));

  // Values as texts; the working days of the grid.
  const uint32_t LOnglet10 = Noeud(IdentDe(Noeud(0, u"Onglets")), u"Onglet", 10);
  // Booleans are stored as the words false and true, not as 0 and 1.
  EXPECT_EQ(Lire(Noeud(IdentDe(LOnglet10), u"AvecRepas", 1)).Valeur, u"false");
  EXPECT_EQ(Lire(Noeud(IdentDe(LOnglet10), u"JoursActif", 1)).TypeVariable, TypeHttpEnsemble);
  EXPECT_FALSE(Lire(Noeud(IdentDe(LOnglet10), u"JoursActif", 1)).Valeur.empty());
  EXPECT_EQ(Lire(Noeud(IdentDe(Noeud(0, u"Espace", Espace_Eleve)), u"Theme")).Valeur, u"21");
  EXPECT_FALSE(Lire(Noeud(0, u"Espace", Espace_Entreprise)).Publie);
  // Not every space has the same nodes: the pupils' mobile space has no theme, while the pupils'
  // space above has one.
  EXPECT_EQ(Noeud(IdentDe(Noeud(0, u"Espace", Mobile_Eleve)), u"Theme"), 0u);
}

// The table's own walk meets the same tabs as the forms' one, by rank; the
// spaces without their tab category (common, mobile) have none.
TEST_F(FormesPunitionsRegimes, OngletsDesEspacesDUneNouvelleBase) {
  b.Nouvelle();
  // The widest list, with both options on; the narrower one taken below with both off tells which
  // spaces must have tabs.
  const TypeEnsembleGenreEspace LEspaces = TTypeGenreEspace::GetListeEspaces(true, true);
  for (int v = Espace_Commun; v <= Espace_Etablissement; ++v) {
    const auto e = static_cast<TypeGenreEspace>(v);
    // The loop runs over the whole numeric range of the enumeration, so values that are not in the
    // list are skipped.
    if (!LEspaces.Contient(e)) continue;
    SCOPED_TRACE(v);
    std::vector<uint32_t> LOnglets;
    Arbre()->ListerOnglets(e, LOnglets);
    std::vector<uint32_t> LAttendus = OngletsDeLEspace(Arbre(), e);
    const bool LAvecOnglets = TTypeGenreEspace::GetListeEspaces(false, false).Contient(e);
    // A space outside the narrow list must yield nothing, and one inside it at least one tab;
    // equal but empty lists would otherwise pass the comparison below.
    EXPECT_EQ(LOnglets.empty(), !LAvecOnglets);
    // Both lists are sorted by article number, so the comparison is on membership and doubles, not
    // on the order in which the two walks meet the tabs.
    std::sort(LOnglets.begin(), LOnglets.end());
    std::sort(LAttendus.begin(), LAttendus.end());
    EXPECT_EQ(LOnglets, LAttendus);
  }
}

TEST_F(FormesPunitionsRegimes, ArbreGardeLesChoixDeLUtilisateur) {
  b.Nouvelle();
  const uint32_t LDivers = IdentDe(Noeud(0, u"Divers"));
  // The user's value of the port, a node no longer in the tree, a tab the
  // user unpublished and one changed without the user's flags.
  const uint32_t LPort = Noeud(LDivers, u"PortTCP");
  TypePublicationSurInternet r = Lire(LPort);
  r.Valeur = u"8080";
  // This flag is what protects the value. UneErreurDeProgrammationNEstPasAvalee makes the same
  // change without it and expects the value to be set back.
  r.ValeurModifie = true;
  Arbre()->Modifier(LPort, r);
  TypePublicationSurInternet a;
  a.IdentPere = LDivers;
  a.Nom = u"Ancien";
  a.TypeVariable = TypeHttpString;
  // Added straight to the table, so the service does not note it; the run must find it by
  // comparing the rows with the default tree.
  Arbre()->CreerArticle(a);
  const uint32_t L79 = OngletDeLEspace(Espace_Professeur, 79);
  r = Lire(L79);
  r.Publie = false;
  // Marks the choice as the user's; tab 7 below gets the same change without the flag and must be
  // published again.
  r.PublieModifie = true;
  Arbre()->Modifier(L79, r);
  const uint32_t L7 = OngletDeLEspace(Espace_Professeur, 7);
  r = Lire(L7);
  r.Publie = false;
  // The default rank of tab 7 is 0, so the run has to restore the rank as well as the publication.
  r.Rang = 5;
  Arbre()->Modifier(L7, r);

  Services->Appels.clear();
  CreerArbre();
  EXPECT_EQ(Lire(LPort).Valeur, u"8080");
  EXPECT_EQ(Noeud(LDivers, u"Ancien"), 0u);
  EXPECT_FALSE(Lire(L79).Publie);
  EXPECT_TRUE(Lire(L7).Publie);
  EXPECT_EQ(Lire(L7).Rang, 0u);
  // The stray node is gone and nothing else was lost, so the count is back to that of the default
  // tree.
  EXPECT_EQ(Arbre()->NbArticles(), static_cast<int32_t>(ArbrePublicationDefaut().size()));

  // A second run changes nothing.
  Services->Appels.clear();
  CreerArbre();
  // The streamed message is evaluated only when the check fails, that is when the list has an
  // element, so front() is not called on an empty list.
  EXPECT_TRUE(Services->Appels.empty()) << Services->Appels.front();
}

TEST_F(FormesPunitionsRegimes, OngletPublieSousUnParentNonPublie) {
  b.Nouvelle();
  // Unpublished by the user, but one of its tabs is published.
  const uint32_t L61 = OngletDeLEspace(Espace_Professeur, 61);
  TypePublicationSurInternet r = Lire(L61);
  r.Publie = false;
  // The user's flag is set, yet the tab must be published again: a published tab below it takes
  // precedence over the user's choice, because it could not be reached otherwise.
  r.PublieModifie = true;
  Arbre()->Modifier(L61, r);
  // Tab 32 is never published by the rule.
  const uint32_t L32 = OngletDeLEspace(Espace_Parent, 32);
  const uint32_t LFils = Noeud(IdentDe(L32), u"Onglet", 5);
  // Checks that tab 32 has no such child yet, so the row created below is a new node and not the
  // double of a default one.
  ASSERT_EQ(LFils, 0u);
  TypePublicationSurInternet f;
  f.IdentPere = IdentDe(L32);
  f.Nom = u"Onglet";
  f.Indice = 5;
  // A published child would normally make its parent published, as with tab 61; tab 32 must resist
  // it.
  f.Publie = true;
  Arbre()->CreerArticle(f);
  CreerArbre();
  EXPECT_TRUE(Lire(L61).Publie);
  EXPECT_FALSE(Lire(L32).Publie);
}

TEST_F(FormesPunitionsRegimes, CreationEchoueeNePerdRien) {
  // A root node of the user's, out of the default tree.
  TypePublicationSurInternet a;
  a.Nom = u"Ancien";
  a.TypeVariable = TypeHttpString;
  // Here the base starts without Nouvelle, so the table is empty and this row gets article number
  // 1, which the check after the run relies on.
  Arbre()->CreerArticle(a);
  // Refuses one node in the middle of the tree, so that both its own absence and the fate of its
  // children can be seen.
  Services->Echec = [](const UString& n) { return n == u"EnvoiEmail"; };
  CreerArbre();
  // The failed node's subtree is skipped, not put under the roots, and
  // nothing is deleted.
  EXPECT_EQ(Noeud(0, u"Webmaster"), 0u);
  EXPECT_EQ(Noeud(0, u"Ancien"), 1u);
  // A sibling of the refused node is still created: the refusal stops one branch, not the run.
  EXPECT_NE(Noeud(IdentDe(Noeud(0, u"Divers")), u"PortTCP"), 0u);
  // With 277 default nodes this gives 275: three are missing, the refused node and what lies below
  // it, and Ancien is still present. Deleting strays is held back while the tree is incomplete.
  EXPECT_EQ(Arbre()->NbArticles(), static_cast<int32_t>(ArbrePublicationDefaut().size()) - 3 + 1);
  // The next run completes the tree and deletes the stray node.
  Services->Echec = nullptr;
  CreerArbre();
  EXPECT_EQ(Arbre()->NbArticles(), static_cast<int32_t>(ArbrePublicationDefaut().size()));
  EXPECT_EQ(Noeud(0, u"Ancien"), 0u);
  EXPECT_NE(Noeud(IdentDe(Noeud(IdentDe(Noeud(0, u"Divers")), u"EnvoiEmail")), u"Webmaster"), 0u);
}

// Only the system's refusals are traced and passed over: a programming
// error of the service leaves the tree's creation, whichever call raised it.
TEST_F(FormesPunitionsRegimes, UneErreurDeProgrammationNEstPasAvalee) {
  // Preparer puts the tree in a state that forces one kind of service call, and Appel is the start
  // of the text noted for that call. Each case thus makes the error come from a different step of
  // the creation.
  struct TCas {
    const char* Nom;
    std::function<void()> Preparer;
    const char* Appel;
  };
  const TCas LCas[] = {
      {"creation d'un noeud manquant",
       [&] {
         const uint32_t LEnvoi = Noeud(IdentDe(Noeud(0, u"Divers")), u"EnvoiEmail");
         // Removes a single leaf, so the run has exactly that node to create again.
         Arbre()->Supprimer(Noeud(IdentDe(LEnvoi), u"Webmaster"));
       },
       "Creer Webmaster"},
      {"suppression d'un noeud hors de l'arbre",
       [&] {
         TypePublicationSurInternet a;
         a.Nom = u"Ancien";
         a.TypeVariable = TypeHttpString;
         Arbre()->CreerArticle(a);
       },
       "Supprimer"},
      {"valeur remise par défaut",
       [&] {
         const uint32_t LPort = Noeud(IdentDe(Noeud(0, u"Divers")), u"PortTCP");
         TypePublicationSurInternet r = Lire(LPort);
         r.Valeur = u"8080";
         // ValeurModifie is not set, so 8080 does not count as the user's choice and the run must
         // call ModifierValeur.
         Arbre()->Modifier(LPort, r);
       },
       "Valeur"},
      {"onglet parent publié",
       [&] {
         const uint32_t L61 = OngletDeLEspace(Espace_Professeur, 61);
         TypePublicationSurInternet r = Lire(L61);
         r.Publie = false;
         // With a published tab below it, tab 61 is published again despite the flag, which forces
         // a ModifierPublie call.
         r.PublieModifie = true;
         Arbre()->Modifier(L61, r);
       },
       "Publie"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // A new base for each case, so that the damage done by the previous one does not trigger
    // another call first.
    b.Nouvelle();
    c.Preparer();
    // Set only after the base is built and prepared, so the error can come only from the run under
    // test. The function holds a reference to c and is cleared before the round ends.
    Services->Bogue = [&c](const std::string& a) { return a.starts_with(c.Appel); };
    EXPECT_THROW(CreerArbre(), std::logic_error);
    // Cleared before the next round, whose new base must be built without errors.
    Services->Bogue = nullptr;
  }
}

TEST_F(FormesPunitionsRegimes, RechercheSeuleEtGenreDApplication) {
  IPtr<IGestionnaireArticlesInitiaux> g = DeclarationPublicationSurInternet().Createur(b.Xi());
  ASSERT_TRUE(g);
  // Search only: the table stays empty and the services receive no call, although the whole tree
  // is missing.
  g->CreerArticlesInitiaux(true);
  EXPECT_EQ(Arbre()->NbArticles(), 0);
  EXPECT_TRUE(Services->Appels.empty());

  // First case: with no application information registered there is no creator. The second case
  // below registers one of a kind that does not get the tree.
  FInformation.Retirer();
  EXPECT_FALSE(DeclarationPublicationSurInternet().Createur(b.Xi()));
  FInformation.Ajouter(IInformationApplication::IID,
                       Nouveau<TInformationApplicationEssai>(uint8_t{12}));
  EXPECT_FALSE(DeclarationPublicationSurInternet().Createur(b.Xi()));
}

TEST_F(FormesPunitionsRegimes, PublicationTypeVariableEnCardinal) {
  b.Nouvelle();
  auto* f = b.Forme<TNetPublicationSurInternet>(u"PUBLICATIONSURINTERNET");
  ASSERT_NE(f, nullptr);
  TypeNetPublicationSurInternet s;
  s.IdentPere = 77;  // a number, never translated
  s.Nom = u"Theme";
  // The file holds the kind as a plain number. 20 must be read as TypeHttpInteger and written back
  // as 20, so the numbering is part of the stored format.
  s.TypeVariable = 20;
  s.Valeur = u"-3";
  TypePublicationSurInternet m;
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 0);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(m.IdentPere, 77u);
  EXPECT_EQ(m.TypeVariable, TypeHttpInteger);
  TypeNetPublicationSurInternet w;
  f->ConvertirEcriture(&m, &w, e, 0, 1);
  EXPECT_EQ(w.TypeVariable, 20u);
  EXPECT_EQ(w.IdentPere, 77u);
  // A kind beyond the 27 is an error; the record keeps its kind.
  s.TypeVariable = 27;
  f->ConvertirLecture(&s, &m, e, 1);
  EXPECT_NE(ArbreErreurs(e).find("TypeVariable"), std::string::npos) << ArbreErreurs(e);
  EXPECT_EQ(m.TypeVariable, TypeHttpInteger);
}

// --- PUNITION.

class PunitionsAnciennes : public FormesPunitionsRegimes {
 protected:
  // A punishment of the table with a date and a place; its Ident.
  uint32_t Punition(double ADate, uint32_t APlace) {
    TypePunition r;
    r.NumeroNaturePunition = NaturePunitionEssai();
    r.DateDemande = TDateTime(ADate);
    r.PlaceDemandee = APlace;
    return b.Xi()->XiPunition()->GetIdent(b.Xi()->XiPunition()->CreerArticle(r));
  }
  TypePunition Article(uint32_t AIdent) {
    TypePunition r;
    EXPECT_TRUE(b.Xi()->XiPunition()->Lire(b.Xi()->XiPunition()->GetNumeroParIdent(AIdent), r));
    return r;
  }
};

TEST_F(PunitionsAnciennes, ConvertisseurCompleteDateEtPlace) {
  b.Nouvelle();
  // The converter exists only for this product before version 22, so the version must be set
  // before the converters are asked for.
  b.Instancier(TypeVersion{21, 0, 0, 0}, PCV_MALVERO);
  TDictionnaireConvertisseurs d;
  DeclarationPunition().Convertisseurs(*b.Net, d);
  ASSERT_TRUE(d.ContainsKey(KNomConvertisseurPunitions));
  auto* f = b.Forme<TNetPunitionAvant22_0_0>(u"PUNITION");
  ASSERT_NE(f, nullptr);
  // The form receives the address of a local dictionary and fills it while reading; it must be
  // detached before d goes out of scope.
  f->SetConvertisseurs(&d);

  const TRequetesPlaces* LPlaces = b.Xi()->RequetesPlaces();
  const double LPremiere = b.Xi()->ParametresAnnee()->GetPremiereDate().Valeur;
  const double LDerniere = b.Xi()->ParametresAnnee()->GetDerniereDate().Valeur;
  // The place of the year's last date is used as the limit: adding 10 to it gives a place outside
  // the year.
  const int32_t L = LPlaces->PlaceAbsolueDeDateHeure(TDateTime(LDerniere));
  // Ten in the morning, two weeks after the first day: floor removes the time of day, 14 adds the
  // days and 10.0 / 24 is the fraction for ten hours.
  const double LDateDansLAnnee = std::floor(LPremiere) + 14 + 10.0 / 24;
  const int32_t LPlaceDansLAnnee = LPlaces->PlaceAbsolueDeDateHeure(TDateTime(LDateDansLAnnee));
  // Place 0 would mean "none", so the case of a date within the year needs a real place to prove
  // anything.
  ASSERT_GT(LPlaceDansLAnnee, 0);
  // Place 120 must lie within the year, otherwise LPlace120 would fall into the same case as
  // LPlaceHorsAnnee.
  ASSERT_GT(L, 120);

  const uint32_t LDansLAnnee = Punition(LDateDansLAnnee, 0);
  const uint32_t LApresLAnnee = Punition(LDerniere + 30, 0);
  const uint32_t LPlace120 = Punition(0, 120);
  const uint32_t LPlaceHorsAnnee = Punition(0, static_cast<uint32_t>(L) + 10);
  const uint32_t LComplete = Punition(LDateDansLAnnee, 3);
  const uint32_t LNonLue = Punition(0, 7);
  // LNonLue is left out on purpose: it lacks a date but is never read, so it must stay as it is.
  // 999 is the Ident of no punishment and must be passed over without an error.
  for (uint32_t i : {LDansLAnnee, LApresLAnnee, LPlace120, LPlaceHorsAnnee, LComplete, 999u}) {
    // Only the Ident is filled and m is thrown away: the converter works later on the rows of the
    // table, found by that Ident.
    TypeNetPunitionAvant22_0_0 s;
    s.Ident = i;
    TypePunition m;
    IPtr<IErreur> e;
    f->ConvertirLecture(&s, &m, e, 0);
  }
  f->SetConvertisseurs(nullptr);
  IPtr<IErreur> e;
  // The completion happens here, once reading is over; the loop above only gathered the
  // punishments to complete.
  d.TraiterPostLecture(e);
  EXPECT_FALSE(e) << ArbreErreurs(e);

  EXPECT_EQ(Article(LDansLAnnee).PlaceDemandee, static_cast<uint32_t>(LPlaceDansLAnnee));
  EXPECT_FALSE(Article(LDansLAnnee).HorsCours);
  EXPECT_EQ(Article(LApresLAnnee).PlaceDemandee, 0u);
  // A date after the end of the year has no place, so the punishment keeps place 0 and is marked
  // as outside lessons.
  EXPECT_TRUE(Article(LApresLAnnee).HorsCours);
  EXPECT_EQ(Article(LPlace120).PlaceDemandee, 120u);
  EXPECT_EQ(Article(LPlace120).DateDemande.Valeur,
            LPlaces->DateHeureDePlaceAbsolue(120, false).Valeur);
  EXPECT_FALSE(Article(LPlace120).HorsCours);
  // A place outside the year is cleared and replaced by place 0, and the date becomes the one that
  // the table of places gives for 0.
  EXPECT_EQ(Article(LPlaceHorsAnnee).PlaceDemandee, 0u);
  EXPECT_TRUE(Article(LPlaceHorsAnnee).HorsCours);
  EXPECT_EQ(Article(LPlaceHorsAnnee).DateDemande.Valeur,
            LPlaces->DateHeureDePlaceAbsolue(0, false).Valeur);
  // Both set, or not handed to the converter: unchanged.
  EXPECT_EQ(Article(LComplete).PlaceDemandee, 3u);
  EXPECT_EQ(Article(LNonLue).DateDemande.Valeur, 0.0);
  // One call for each punishment that lacked its date or its place: LDansLAnnee, LApresLAnnee,
  // LPlace120 and LPlaceHorsAnnee. The complete one and the unknown 999 cause none.
  EXPECT_EQ(std::count_if(Services->Appels.begin(), Services->Appels.end(),
                          [](const std::string& s) { return s.starts_with("Punition"); }),
            4);
}

// The converter passes over the service's refusals, not its programming
// errors: those reach the read's errors.
TEST_F(PunitionsAnciennes, ConvertisseurLaisseRemonterUneErreurDeProgrammation) {
  b.Nouvelle();
  b.Instancier(TypeVersion{21, 0, 0, 0}, PCV_MALVERO);
  TDictionnaireConvertisseurs d;
  DeclarationPunition().Convertisseurs(*b.Net, d);
  auto* f = b.Forme<TNetPunitionAvant22_0_0>(u"PUNITION");
  ASSERT_NE(f, nullptr);
  f->SetConvertisseurs(&d);
  TypeNetPunitionAvant22_0_0 s;
  // A place without a date, so the converter has something to complete and must call the service.
  s.Ident = Punition(0, 1);
  TypePunition m;
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 0);
  f->SetConvertisseurs(nullptr);
  // Set after the read, so the error can only arise in TraiterPostLecture.
  Services->Bogue = [](const std::string& a) { return a.starts_with("Punition"); };
  // Nothing is thrown to the caller: the error comes back in e with the text of the noted call.
  d.TraiterPostLecture(e);
  ASSERT_TRUE(e);
  EXPECT_NE(ArbreErreurs(e).find("Punition"), std::string::npos) << ArbreErreurs(e);
}

TEST_F(PunitionsAnciennes, ConvertisseurSeulementPourMalveroAvant22) {
  // The three rows are wrong product, first version with the new form, and last range before it:
  // 22.0 is already outside and 21.9 still inside.
  for (const auto& [v, p, LAttendu] : {std::tuple{TypeVersion{21, 0, 0, 0}, PCV_NEBRIX, false},
                                       std::tuple{TypeVersion{22, 0, 0, 0}, PCV_MALVERO, false},
                                       std::tuple{TypeVersion{21, 9, 0, 0}, PCV_MALVERO, true}}) {
    b.Instancier(v, p);
    TDictionnaireConvertisseurs d;
    DeclarationPunition().Convertisseurs(*b.Net, d);
    EXPECT_EQ(d.ContainsKey(KNomConvertisseurPunitions), LAttendu) << VersUtf8(v.EnChaine());
  }
}

TEST_F(PunitionsAnciennes, FormeAncienneDuDossierALaPublication) {
  b.Nouvelle();
  TypeObjetDossier o;
  const uint32_t LObjet = b.Xi()->XiObjetDossier()->CreerArticle(o);
  b.Instancier(TypeVersion{21, 0, 0, 0}, PCV_MALVERO);
  auto* f = b.Forme<TNetPunitionAvant22_0_0>(u"PUNITION");
  ASSERT_NE(f, nullptr);
  TypeNetPunitionAvant22_0_0 s;
  s.Ident = 3;
  s.PlaceDemandee = 12;
  s.DureePunition = 60;
  s.RetenueMultiple = true;
  // In the old form the web publication is deduced from the file object: an Ident other than 0
  // gives PublicationWeb true, and 0, tried below, gives false.
  s.IdentObjetDossier = b.Xi()->XiObjetDossier()->GetIdent(LObjet);
  TypePunition m;
  // Set beforehand to show that the old form, which does not carry it, leaves HorsCours alone.
  m.HorsCours = true;
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 0);
  EXPECT_TRUE(m.PublicationWeb);
  EXPECT_EQ(m.NumeroObjetDossier, LObjet);
  EXPECT_TRUE(m.HorsCours);
  EXPECT_EQ(m.PlaceDemandee, 12u);
  EXPECT_EQ(m.DureePunition, 60u);
  EXPECT_TRUE(m.RetenueMultiple);
  s.IdentObjetDossier = 0;
  f->ConvertirLecture(&s, &m, e, 1);
  EXPECT_FALSE(m.PublicationWeb);
  TypeNetPunitionAvant22_0_0 w;
  // The old form is for reading only; a write must be refused rather than produce a partial
  // record.
  EXPECT_THROW(f->ConvertirEcriture(&m, &w, e, 0, 1), EInvalidOperation);
}

TEST_F(FormesPunitionsRegimes, ProgrammationEtatEnCardinal) {
  b.Nouvelle();
  auto* f = b.Forme<TNetProgrammationPunition>(u"PROGRAMMATIONPUNITION");
  ASSERT_NE(f, nullptr);
  TypePunition p;
  p.NumeroNaturePunition = NaturePunitionEssai();
  const uint32_t LPunition = b.Xi()->XiPunition()->CreerArticle(p);
  TypeNetProgrammationPunition s;
  s.IdentPunition = b.Xi()->XiPunition()->GetIdent(LPunition);
  // The state is stored as a number: 2 stands for TE_Non in both directions, and 3, tried below,
  // is out of range.
  s.Etat = 2;
  s.DureeExecution.FValeur = 0.5;
  TypeProgrammationPunition m;
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 0);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(m.Etat, TE_Non);
  EXPECT_EQ(m.NumeroPunition, LPunition);
  TypeNetProgrammationPunition w;
  f->ConvertirEcriture(&m, &w, e, 0, 1);
  EXPECT_EQ(w.Etat, 2u);
  EXPECT_EQ(w.DureeExecution.FValeur, 0.5);
  s.Etat = 3;
  f->ConvertirLecture(&s, &m, e, 1);
  EXPECT_NE(ArbreErreurs(e).find("Etat"), std::string::npos);
  // After the error the record keeps the state of the previous read instead of taking an invalid
  // one.
  EXPECT_EQ(m.Etat, TE_Non);
}

// --- Regimes.

TEST_F(FormesPunitionsRegimes, RegimesDUneNouvelleBase) {
  b.Nouvelle();
  TXiRegimeEleve* t = b.Xi()->XiRegimeEleve();
  // Fatal, because the loop below reads ranks 1 to 3 without further checks.
  ASSERT_EQ(t->NbArticles(), 3);
  struct TAttendu {
    const char16_t* Libelle;
    TypeRepasEleve Repas;
    bool Internat;
  } LAttendus[] = {{u"DEMI-PENSIONNAIRE", TypeRepasEleve{RepasMidi}, false},
                   {u"EXTERNE", TypeRepasEleve{}, false},
                   {u"INTERNE", TypeRepasEleve{RepasMidi, RepasSoir}, true}};
  for (int32_t i = 1; i <= 3; ++i) {
    TypeRegimeEleve r;
    ASSERT_TRUE(t->Lire(t->NumeroDeRang(i), r));
    // Ranks start at 1 and the array at 0, hence i - 1. The regimes are expected in the order of
    // their labels.
    EXPECT_EQ(r.LibelleLong, LAttendus[i - 1].Libelle);
    EXPECT_TRUE(r.GenreRegime == LAttendus[i - 1].Repas);
    EXPECT_EQ(r.Internat, LAttendus[i - 1].Internat);
  }
  // The empty exit regime, protected.
  TXiRegimeSortie* s = b.Xi()->XiRegimeSortie();
  ASSERT_EQ(s->NbArticles(), 1);
  const uint32_t LVide = s->RegimeVide();
  ASSERT_NE(LVide, 0u);
  // The empty regime may be neither deleted nor changed; the one created below, with a code, may
  // be deleted, so the protection is tied to that article and not to the table.
  EXPECT_FALSE(s->PeutSupprimer(LVide));
  EXPECT_FALSE(s->PeutModifier(LVide));
  TypeRegimeSortie a;
  a.Code = u"L";
  const uint32_t LAutre = s->CreerArticle(a);
  EXPECT_TRUE(s->PeutSupprimer(LAutre));

  // Back only in an empty table.
  IPtr<IGestionnaireArticlesInitiaux> g = DeclarationRegimeEleve().Createur(b.Xi());
  t->Supprimer(t->NumeroDeRang(1));
  // With two regimes left the table is not empty, so the deleted one must not come back.
  g->CompleterTableVide(t->NbArticles());
  EXPECT_EQ(t->NbArticles(), 2);
  while (t->NbArticles() > 0) t->Supprimer(t->NumeroDeRang(1));
  // The count given by the caller decides: 0 makes the three default regimes return.
  g->CompleterTableVide(0);
  EXPECT_EQ(t->NbArticles(), 3);
  EXPECT_EQ(s->RegimeVide(), LVide);
}

TEST_F(FormesPunitionsRegimes, RegimeDeuxRepasEnUnOctet) {
  b.Nouvelle();
  auto* f = b.Forme<TNetRegimeEleve>(u"REGIMEELEVE");
  ASSERT_NE(f, nullptr);
  TypeNetRegimeEleve s;
  const uint8_t LTrois = 3;
  // Writes the raw byte of the set to check the stored layout itself: 3 is binary 11, one bit for
  // each of the two meals.
  std::memcpy(&s.GenreRegime, &LTrois, 1);
  s.LibelleLong = u"INTERNE";
  TypeRegimeEleve m;
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 0);
  EXPECT_TRUE(m.GenreRegime == (TypeRepasEleve{RepasMidi, RepasSoir}));
  TypeNetRegimeEleve w;
  f->ConvertirEcriture(&m, &w, e, 0, 1);
  uint8_t LOctet = 0;
  std::memcpy(&LOctet, &w.GenreRegime, 1);
  EXPECT_EQ(LOctet, 3);
  EXPECT_FALSE(e) << ArbreErreurs(e);
}

// --- Association tables.

TEST_F(FormesPunitionsRegimes, ActesMedicauxEnIdentsSousDesNomsDeNumeros) {
  b.Nouvelle();
  // A visit names its pupil, once per departure.
  TReferencesRequisesEssai LRefs;
  TypePassageInfirmerie p;
  p.HeureDepart = 46000;
  // A first visit is created only so that the tested one is the second of its table while the
  // medical act is the first of its own; a mix-up of the two references would then show.
  LRefs.Creer(b.Xi()->XiPassageInfirmerie(), p);
  p.HeureDepart = 46001;
  const uint32_t LPassage = LRefs.Creer(b.Xi()->XiPassageInfirmerie(), p);
  TypeActeMedical a;
  const uint32_t LActe = b.Xi()->XiActeMedical()->CreerArticle(a);
  auto* f =
      b.Forme<TNetRelationActeMedicalPassageInfirmerie>(u"RELATIONACTEMEDICALPASSAGEINFIRMERIE");
  ASSERT_NE(f, nullptr);
  TypeNetRelationActeMedicalPassageInfirmerie s;
  // Despite its name, this field of the stored form holds an Ident; the field of the same name in
  // the record holds the article number.
  s.NumeroPassageInfirmerie = b.Xi()->XiPassageInfirmerie()->GetIdent(LPassage);
  s.NumeroActeMedical = b.Xi()->XiActeMedical()->GetIdent(LActe);
  TypeRelationActeMedicalPassageInfirmerie m;
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 0);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(m.NumeroPassageInfirmerie, LPassage);
  EXPECT_EQ(m.NumeroActeMedical, LActe);
  TypeNetRelationActeMedicalPassageInfirmerie w;
  f->ConvertirEcriture(&m, &w, e, 0, 1);
  EXPECT_EQ(w.NumeroPassageInfirmerie, s.NumeroPassageInfirmerie);
  EXPECT_EQ(w.NumeroActeMedical, s.NumeroActeMedical);
}

TEST_F(FormesPunitionsRegimes, LiensMedicauxDUnFichierAncien) {
  b.Nouvelle();
  TypeDossierMedical d;
  TypeInfoMedicale i;
  const uint32_t LDossier = b.Xi()->XiDossierMedical()->CreerArticle(d);
  const uint32_t LInfo = b.Xi()->XiInfoMedicale()->CreerArticle(i);
  b.Instancier(TypeVersion{12, 0, 0, 0}, PCV_MALVERO);
  auto* f = b.Forme<TNetRelationDossierInfoMedicalScoAvant24>(u"RELATIONDOSSIERINFOMEDICAL");
  ASSERT_NE(f, nullptr);
  TypeNetRelationDossierInfoMedicalScoAvant24 s;
  s.IdentDossierMedical = b.Xi()->XiDossierMedical()->GetIdent(LDossier);
  s.IdentInfoMedicale = b.Xi()->XiInfoMedicale()->GetIdent(LInfo);
  s.DateRappel = TDateTime(45000);
  TypeRelationDossierInfoMedical m;
  // Starts from the table's own defaults, because the form before 24 does not carry Confidentiel
  // and must leave it as it finds it.
  b.Xi()->XiRelationDossierInfoMedical()->ValeursParDefaut(m);
  const bool LInitial = m.Confidentiel;
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 0);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(m.NumeroDossierMedical, LDossier);
  EXPECT_EQ(m.NumeroInfoMedicale, LInfo);
  EXPECT_EQ(m.DateRappel.Valeur, 45000);
  EXPECT_EQ(m.Confidentiel, LInitial);
}

// The grants of pupils are stored from 24 on: a file of 23 has none, whatever
// the base held when it was written.
TEST_F(FormesPunitionsRegimes, BoursesAbsentesDUnFichier23) {
  const UString LFichier = CheminU("bourses23.nbe");
  const std::vector<const TDeclarationTableStockee*> LTables = {
      &DeclarationRelationBourseEleve(), &DeclarationRelationBourseEleveGEP()};
  {
    // The version lasts for this block only: the file is written as 23 by one base, then read by
    // another once the block is closed.
    TFichiersScoEssai LVersion({23, 0, 0, 0}, PCV_NEBRIX);
    TBaseFormesScoEssai LEcrite(LTables);
    LEcrite.Nouvelle();
    // A grant given to a pupil and to a pupil copy: both sides are required.
    TArticlesRequisEssai LRequis(LEcrite);
    // Without these rows the empty tables found after reading would prove nothing.
    LRequis.Creer(LEcrite.Xi()->XiRelationBourseEleve());
    LRequis.Creer(LEcrite.Xi()->XiRelationBourseEleveGEP());
    ASSERT_FALSE(LEcrite.Ecrire(LFichier));
  }
  TBaseFormesScoEssai LLue(LTables);
  IPtr<IErreur> e = LLue.Lire(LFichier);
  ASSERT_FALSE(e) << ArbreErreurs(e);
  // Nothing is read and no error is reported: the absence of these tables from such a file is a
  // normal case.
  EXPECT_EQ(LLue.Xi()->XiRelationBourseEleve()->NbArticles(), 0);
  EXPECT_EQ(LLue.Xi()->XiRelationBourseEleveGEP()->NbArticles(), 0);
}

// --- References by kind.

// The errors of reading s into m, then of writing m back into w, through the
// current form of ANom.
template <class TS, class TM>
std::pair<std::string, std::string> LireEtEcrirePR(TBaseFormesScoEssai& b, const char16_t* ANom,
                                                   const TS& s, TM& m, TS& w) {
  TNetXi* f = b.Net->GetNetTableParNom(ANom);
  EXPECT_NE(f, nullptr) << VersUtf8(ANom);
  // EXPECT_NE does not stop the function, so this avoids a null form. The "?" fails both kinds of
  // check in ContientPR: it is not empty, and it holds none of the expected messages.
  if (!f) return {"?", "?"};
  // Two error lists, so that a fault in reading is not mistaken for one in writing.
  IPtr<IErreur> e, x;
  f->ConvertirLecture(&s, &m, e, 0);
  // Writes the record just read, so what a failed read left in m also shapes the outcome of the
  // write.
  f->ConvertirEcriture(&m, &w, x, 0, 1);
  return {ArbreErreurs(e), ArbreErreurs(x)};
}

bool ContientPR(const std::string& s, const char* t) {
  // A null t means that no error is expected, so s must be empty; otherwise it is enough that s
  // contains t.
  return t ? s.find(t) != std::string::npos : s.empty();
}

TEST_F(FormesPunitionsRegimes, FamillesParGenre) {
  b.Nouvelle();
  TArticlesRequisEssai A(b);
  const uint32_t LClasse = A.Creer(b.Xi()->XiClasse()), LEleve = A.Creer(b.Xi()->XiEleve());
  const uint32_t LFamille = A.Creer(b.Xi()->XiFamille()),
                 LSousFamille = A.Creer(b.Xi()->XiSousFamille());
  const char* const KInexistant = "Element famille référencé inexistant";
  struct TCas {
    uint8_t Genre;
    uint32_t Ident, Numero;
    TypeGenreFamille GenreLu;
    const char* Erreur;  // none: no error, on reading and on writing
  } LCas[] = {
      {FAM_Classe, b.Xi()->XiClasse()->GetIdent(LClasse), LClasse, FAM_Classe, nullptr},
      {FAM_Eleve, b.Xi()->XiEleve()->GetIdent(LEleve), LEleve, FAM_Eleve, nullptr},
      // No kind is an error, not a link to nothing.
      {FAM_Aucun, b.Xi()->XiClasse()->GetIdent(LClasse), 0, FAM_Aucun, KInexistant},
      // Beyond the enumeration: the record keeps its kind (FAM_Cours below).
      {8, b.Xi()->XiClasse()->GetIdent(LClasse), 0, FAM_Cours, KInexistant},
  };
  for (const TCas& c : LCas) {
    TypeNetRelationFamille s{1, c.Ident, b.Xi()->XiFamille()->GetIdent(LFamille),
                             b.Xi()->XiSousFamille()->GetIdent(LSousFamille), c.Genre};
    TypeRelationFamille m;
    // A kind and a number that no row stores: they show whether the read replaced them. With kind
    // 8 the FAM_Cours stays, while the 99 must still become 0.
    m.GenreFamilleElement = FAM_Cours;
    m.NumeroElement = 99;
    TypeNetRelationFamille w;
    const auto [e, x] = LireEtEcrirePR(b, u"RELATIONFAMILLE", s, m, w);
    SCOPED_TRACE(int{c.Genre});
    EXPECT_EQ(m.GenreFamilleElement, c.GenreLu);
    EXPECT_EQ(m.NumeroElement, c.Numero);
    EXPECT_EQ(m.NumeroFamille, LFamille);
    EXPECT_EQ(m.NumeroSousFamille, LSousFamille);
    EXPECT_TRUE(ContientPR(e, c.Erreur)) << e;
    // For the error rows only the read is judged; the write with no kind is checked on its own
    // after the loop.
    if (c.Erreur) continue;
    EXPECT_TRUE(ContientPR(x, nullptr)) << x;
    EXPECT_EQ(w.IdentElement, c.Ident);
    EXPECT_EQ(w.GenreFamilleElement, c.Genre);
  }
  // Writing a link of no kind: the error and 0 in the file.
  TypeRelationFamille m;
  m.GenreFamilleElement = FAM_Aucun;
  // A real class number with no kind: the number alone is not enough to find a table, so it must
  // not reach the file.
  m.NumeroElement = LClasse;
  m.NumeroFamille = LFamille;
  m.NumeroSousFamille = LSousFamille;
  TypeNetRelationFamille w;
  IPtr<IErreur> x;
  b.Net->GetNetTableParNom(u"RELATIONFAMILLE")->ConvertirEcriture(&m, &w, x, 0, 1);
  EXPECT_TRUE(ContientPR(ArbreErreurs(x), KInexistant)) << ArbreErreurs(x);
  EXPECT_EQ(w.IdentElement, 0u);
}

TEST_F(FormesPunitionsRegimes, AuteursDObservationParGenre) {
  b.Nouvelle();
  TArticlesRequisEssai A(b);
  const uint32_t LPersonnel = A.Creer(b.Xi()->XiPersonnel()),
                 LProfesseur = A.Creer(b.Xi()->XiProfesseur());
  const uint32_t LObservation = A.Creer(b.Xi()->XiObservation());
  const uint32_t LIdentPersonnel = b.Xi()->XiPersonnel()->GetIdent(LPersonnel);
  const uint32_t LIdentProfesseur = b.Xi()->XiProfesseur()->GetIdent(LProfesseur);
  const char* const KInexistant = "Individu inexistant";
  // IdentEcrit is separate from Ident because the two can differ: for the last three rows a real
  // Ident is read, the link becomes 0 and 0 is written back.
  struct TCas {
    TypeGenreIndividuAuteur Genre;
    uint32_t Ident, Numero, IdentEcrit;
    const char* Erreur;  // none: no error, on reading and on writing
  } LCas[] = {
      {GIA_Personnel, LIdentPersonnel, LPersonnel, LIdentPersonnel, nullptr},
      {GIA_Professeur, LIdentProfesseur, LProfesseur, LIdentProfesseur, nullptr},
      // An administrative author is nobody in the base, silently.
      {GIA_Administratif, LIdentPersonnel, 0, 0, nullptr},
      {GIA_Inspecteur, LIdentPersonnel, 0, 0, KInexistant},
      {GIA_ProfesseurHistorique, LIdentProfesseur, 0, 0, KInexistant},
  };
  for (const TCas& c : LCas) {
    TypeNetRelationObservationIndividu s{1, b.Xi()->XiObservation()->GetIdent(LObservation),
                                         static_cast<uint8_t>(c.Genre), c.Ident};
    TypeRelationObservationIndividu m;
    TypeNetRelationObservationIndividu w;
    const auto [e, x] = LireEtEcrirePR(b, u"RELATIONOBSERVATIONINDIVIDU", s, m, w);
    SCOPED_TRACE(int{c.Genre});
    // The kind is kept even when the author cannot be found, so the write meets the same kind and
    // reports the same error as the read.
    EXPECT_EQ(m.GenreIndividu, c.Genre);
    EXPECT_EQ(m.NumeroIndividu, c.Numero);
    EXPECT_EQ(m.NumeroObservation, LObservation);
    EXPECT_TRUE(ContientPR(e, c.Erreur)) << e;
    EXPECT_TRUE(ContientPR(x, c.Erreur)) << x;
    EXPECT_EQ(w.IdentIndividu, c.IdentEcrit);
  }
}

TEST_F(FormesPunitionsRegimes, DocumentsDEvenementParGenre) {
  b.Nouvelle();
  TArticlesRequisEssai A(b);
  const uint32_t LDocument = A.Creer(b.Xi()->XiDocJointEleve());
  // Two lateness records and one punishment: the second lateness's Ident
  // names no punishment.
  // One lateness of a pupil per place.
  A.Creer(b.Xi()->XiRetard(), [](TypeRetard& r) { r.Place = 1; });
  const uint32_t LRetard = A.Creer(b.Xi()->XiRetard(), [](TypeRetard& r) { r.Place = 2; });
  const uint32_t LPunition = A.Creer(b.Xi()->XiPunition());
  const uint32_t LIdentRetard = b.Xi()->XiRetard()->GetIdent(LRetard);
  // Condition for the third row below: if a punishment had this Ident, the wrong kind would find
  // it and no error would appear.
  ASSERT_EQ(b.Xi()->XiPunition()->GetNumeroParIdent(LIdentRetard), 0u);
  // The same Ident is tried under three kinds: it is found as a lateness, not found as a
  // punishment, and under 10 there is no table to look in, which gives a different message.
  struct TCas {
    uint8_t Genre;
    uint32_t Ident, Numero;
    const char* Erreur;  // none: no error, on reading and on writing
  } LCas[] = {
      {GEVS_Retard, LIdentRetard, LRetard, nullptr},
      {GEVS_Punition, b.Xi()->XiPunition()->GetIdent(LPunition), LPunition, nullptr},
      {GEVS_Punition, LIdentRetard, 0, "Article inexistant TXiPunition"},
      {10, LIdentRetard, 0, "EvenementVS inexistant"},
  };
  for (const TCas& c : LCas) {
    TypeNetRelationDocJointEleveEvenementVS s{1, b.Xi()->XiDocJointEleve()->GetIdent(LDocument),
                                              c.Genre, c.Ident};
    TypeRelationDocJointEleveEvenementVS m;
    TypeNetRelationDocJointEleveEvenementVS w;
    const auto [e, x] = LireEtEcrirePR(b, u"RELATIONDOCJOINTELEVEEVENEMENTVS", s, m, w);
    SCOPED_TRACE(int{c.Genre});
    // An event that is not found gives 0, while the link to the document is still resolved.
    EXPECT_EQ(m.NumeroEvenementVS, c.Numero);
    EXPECT_EQ(m.NumeroDocJointEleve, LDocument);
    EXPECT_TRUE(ContientPR(e, c.Erreur)) << e;
    if (c.Erreur) continue;
    EXPECT_TRUE(ContientPR(x, nullptr)) << x;
    EXPECT_EQ(w.GenreEvenementVS, c.Genre);
    EXPECT_EQ(w.IdentEvenementVS, c.Ident);
  }
}

}  // namespace formes_punitions
}  // namespace tessaron
