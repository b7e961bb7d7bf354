// The converters of the values that older parameter layouts stored, against
// services of the tests' own: the automatic disconnection of the rights
// profiles and users groups, the templates of the default motives, the
// digital-workspace partner of the establishments; and their registration
// by the "ABS" and "PTA" blocks created for an older file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "database/BaseXiUTI.h"
#include "database/DictionnaireConvertisseurs.h"
#include "database/NetBase.h"
#include "essais/ConteneurEssai.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/ConvertisseurAbsenceFormatGEP.h"
#include "school/base/ConvertisseursParametresAnciens.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/ParametresBaseNebrix.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/life/ServiceSco_MotifAbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_MotifRetard.h"
#include "school/interfaces/people/ServiceSco_AutorisationPersonnel.h"
#include "school/interfaces/people/ServiceSco_AutorisationProfesseur.h"
#include "school/interfaces/structure/ServiceSco_EtablissementBase.h"
#include "service/base/IntfGroupesUtilisateurs.h"

namespace tessaron {
namespace test_convertisseurs_parametres_anciens {

using Octets = std::vector<uint8_t>;

// Joins the numbers with commas for the journal lines: {1, 2} gives "1,2" and an empty span gives
// an empty string.
std::string Liste(std::span<const uint32_t> ANumeros) {
  std::string s;
  for (uint32_t n : ANumeros) s += (s.empty() ? "" : ",") + std::to_string(n);
  return s;
}

// What the services were asked, and what they refuse.
struct TJournal {
  // One text line per call, in call order; the tests compare these lines exactly, so a change of
  // wording in a service below has to be carried into the expectations.
  std::vector<std::string> Appels;
  // Numbers of the groups for which the group service throws instead of writing.
  std::set<uint32_t> GroupesRefuses;
  bool ProfilsRefuses = false;
};

// Only carries a service under its identifier. Invoquer does nothing, so the journal can fill only
// if the converters reach the object given to SetService directly.
class TProxyEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyEssai, TProxyServiceInvocable)
  explicit TProxyEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// The services of the school base that the converters call.
class TServicesScoEssai : public TObjetInterfacable,
                          public TNonApplicable_IServiceAutorisationProfesseur,
                          public TNonApplicable_IServiceAutorisationPersonnel,
                          public TNonApplicable_IServiceMotifAbsenceEleve,
                          public TNonApplicable_IServiceMotifRetard,
                          public TNonApplicable_IServiceEtablissementBase,
                          public virtual IDonneesAbsencesAvant24 {
 public:
  TS_CLASSE(TServicesScoEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceAutorisationProfesseur, IServiceAutorisationPersonnel,
                IServiceMotifAbsenceEleve, IServiceMotifRetard, IServiceEtablissementBase,
                IDonneesAbsencesAvant24)
  explicit TServicesScoEssai(TJournal* AJournal) : TObjetInterfacable(true), J(AJournal) {}

  void ModifierSurModele(uint32_t, TypeAutorisationProfesseur&) override {}
  // Refuses by returning an error, where the other services here throw, so both ways of failing
  // reach the converter. The line is written first: a refused call still shows in the journal, for
  // example "Profils 1,2 0 7200 1" for profiles 1 and 2, off, 7200 and option 1.
  IPtr<IResultat> ModifierOptionsDeconnexionAutomatiqueTableau(
      std::span<const uint32_t> AProfils, bool AActive, uint32_t ADelai,
      const TypeOptionOperationTableau& AOption) override {
    // Both rights services share the name: told apart by the calls' order.
    J->Appels.push_back("Profils " + Liste(AProfils) + " " + std::to_string(AActive) + " " +
                        std::to_string(ADelai) + " " + std::to_string(AOption));
    if (J->ProfilsRefuses) return Nouveau<TErreur>(u"profil protégé");
    return nullptr;
  }
  // The two motive services share their names: one journal line each.
  void ModifierLettreType(uint32_t AMotif, uint32_t ALettre) override {
    // The line does not say which motive service was meant; the motive number does, since the two
    // defaults below differ (5 for absence, 6 for lateness).
    J->Appels.push_back("Lettre " + std::to_string(AMotif) + " " + std::to_string(ALettre));
  }
  void ModifierSMSType(uint32_t AMotif, uint32_t ASMS) override {
    J->Appels.push_back("SMS " + std::to_string(AMotif) + " " + std::to_string(ASMS));
  }
  // The record type separates the two overloads, so unlike the letter and SMS calls each can name
  // its kind in the journal.
  void ForcerModifier(uint32_t AMotif, const TypeMotifAbsenceEleve&) override {
    J->Appels.push_back("Forcer absence " + std::to_string(AMotif));
  }
  void ForcerModifier(uint32_t AMotif, const TypeMotifRetard&) override {
    J->Appels.push_back("Forcer retard " + std::to_string(AMotif));
  }
  void ModifierSocleEntPartenaire(uint32_t AEtablissement,
                                  const TypeSocleEntPartenaire& APartenaire) override {
    // Thrown before the journal line, so a refused establishment leaves no trace in it, unlike a
    // refused profile or group.
    if (AEtablissement == EtablissementRefuse) throw Exception(u"établissement verrouillé");
    J->Appels.push_back("Partenaire " + std::to_string(AEtablissement) + " " +
                        std::to_string(APartenaire));
  }
  void ModifierNumeroHebergement(uint32_t, const UString&) override {}
  void ModifierCheminExportMalVero(uint32_t, const UString&) override {}
  void ModifierExportationSocleEnt(uint32_t, const TypeExportationSocleEnt&) override {}
  uint32_t MotifAbsenceParDefaut() override { return MotifAbsence; }
  uint32_t MotifRetardParDefaut() override { return MotifRetard; }
  bool RetardExiste(uint32_t, int32_t) override { return false; }
  int32_t DJBulletinStocke(uint32_t) override { return 0; }

  // The tests set these to choose a case: a motive of 0 stands for no default motive, and an
  // EtablissementRefuse of 0 for no refusal.
  uint32_t MotifAbsence = 5, MotifRetard = 6, EtablissementRefuse = 0;

 private:
  TJournal* J;
};

// The group service of the users base: writes the group, or refuses it.
class TServiceGroupesEssai : public TObjetInterfacable, public virtual IServiceGroupeUtilisateurs {
 public:
  TS_CLASSE(TServiceGroupesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceGroupeUtilisateurs)
  TServiceGroupesEssai(TBaseXiUTI* ABase, TJournal* AJournal)
      : TObjetInterfacable(true), B(ABase), J(AJournal) {}
  // Journals the call, then throws for a refused group before touching its record, so that group
  // keeps its earlier values.
  void ModifierOptionsDeconnexionAutomatique(uint32_t AGroupe, bool AActive,
                                             int32_t ADelai) override {
    J->Appels.push_back("Groupe " + std::to_string(AGroupe) + " " + std::to_string(AActive) + " " +
                        std::to_string(ADelai));
    if (J->GroupesRefuses.contains(AGroupe)) throw Exception(u"groupe protégé");
    // Works on a copy of the whole record so that the name and the other fields are written back
    // unchanged; the group must exist, as the pointer is dereferenced at once.
    TypeGroupeUtilisateurs g = *B->Groupes()->TrouverArticle(AGroupe);
    g.DeconnexionAuto = AActive;
    g.DelaiDeconnexion = static_cast<uint32_t>(ADelai);
    B->Groupes()->DoModifier(AGroupe, &g);  // the administration group too
  }
  // The converters call nothing else.
  void Creer(const TypeGenreAutorisation&, const UString&,
             const TypeConnexionAutoriseeGenreClientMetier&, const TypeDroitsGenreClientMetier&,
             uint32_t&) override {
    Inattendu();
  }
  void ModifierAutorisation(uint32_t, const TypeGenreAutorisation&) override { Inattendu(); }
  void ModifierNom(uint32_t, const UString&) override { Inattendu(); }
  void ModifierDroits(uint32_t, const TypeGenreClientMetier&,
                      const std::vector<uint8_t>&) override {
    Inattendu();
  }
  void ModifierDroitsTousGenresClientMetier(uint32_t, const TypeDroitsGenreClientMetier&) override {
    Inattendu();
  }
  void ModifierConnexionAutorisee(uint32_t, const TypeGenreClientMetier&, bool) override {
    Inattendu();
  }
  void Supprimer(uint32_t) override { Inattendu(); }

 private:
  // Makes a call the tests did not plan for fail by exception instead of passing unnoticed.
  [[noreturn]] static void Inattendu() { throw Exception(u"appel inattendu"); }
  TBaseXiUTI* B;
  TJournal* J;
};

// A stored base of a chosen running product.
class TNetBaseProduitEssai : public TNetBase {
 public:
  TS_CLASSE(TNetBaseProduitEssai, TNetBase)
  using TNetBase::TNetBase;
  // Answers with the field below, so one test can play a timetable and a school-life application
  // in turn.
  TypeProduitCorvalis GetProduitProgramme() override { return Programme; }
  TypeProduitCorvalis Programme = PCV_MALVERO;
};

// A school base with its services, a users base with its group service,
// and a stored base reading a file of a version (a converting read).
class ConvertisseursAnciensServices : public ::testing::Test {
 protected:
  // Builds both bases and registers the services before linking the lists, so each base sees a
  // complete list from the start. Utilisateurs is a plain pointer that the destructor has to
  // release with Detruire.
  ConvertisseursAnciensServices() {
    Utilisateurs = CreerNonCompte<TBaseXiUTI>(0, 0u);
    Utilisateurs->InitialiserNouvelleBase();
    auto s = Nouveau<TServicesScoEssai>(&Journal);
    // A plain pointer for adjusting the answers later; the proxies registered below keep the
    // object alive once the local reference is gone.
    Services = s.get();
    // One object answers under all six school identifiers, here and in the two calls that follow.
    // It has several interfaces, and the cast picks a single path to IInterface.
    for (const TGUID& g : {IServiceAutorisationProfesseur::IID, IServiceAutorisationPersonnel::IID,
                           IServiceEtablissementBase::IID, IDonneesAbsencesAvant24::IID})
      Inscrire(Proxies, g, IPtr<IInterface>(static_cast<IServiceMotifRetard*>(s.get())));
    Inscrire(Proxies, IServiceMotifAbsenceEleve::IID,
             IPtr<IInterface>(static_cast<IServiceMotifRetard*>(s.get())));
    Inscrire(Proxies, IServiceMotifRetard::IID,
             IPtr<IInterface>(static_cast<IServiceMotifRetard*>(s.get())));
    // The group service goes in a list of its own because the converter looks for it through the
    // users base, not the school base.
    Inscrire(ProxiesUtilisateurs, IServiceGroupeUtilisateurs::IID,
             IPtr<IInterface>(static_cast<IServiceGroupeUtilisateurs*>(
                 Nouveau<TServiceGroupesEssai>(Utilisateurs, &Journal).get())));
    TSetupBaseXi::SetListeProxies(&*Sco, &Proxies);
    TSetupBaseXi::SetListeProxies(Utilisateurs, &ProxiesUtilisateurs);
  }
  // Both bases are unlinked first: the proxy lists are members destroyed before Sco, which would
  // otherwise keep a pointer to one of them. The stored base is let go before the users base is
  // destroyed.
  ~ConvertisseursAnciensServices() override {
    TSetupBaseXi::SetListeProxies(&*Sco, nullptr);
    TSetupBaseXi::SetListeProxies(Utilisateurs, nullptr);
    Base = nullptr;
    Utilisateurs->Detruire();
  }
  // Wraps the service in a fresh proxy under the given identifier and adds it to the list; the
  // same service may be registered under several identifiers.
  static void Inscrire(TListeProxiesServicesInvocables& AListe, const TGUID& AGuid,
                       const IPtr<IInterface>& AService) {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyEssai>(AGuid);
    p->SetService(AService);
    AListe.AjouterProxy(p);
  }
  // Starts a new reading by replacing the stored base, and with it the dictionary of converters.
  // It must come before Bloc(), which hands Base to the block, and blocks or converters built on
  // the former base should be finished with by then.
  void Lecture(const TypeVersion& AVersion, TypeProduitCorvalis AProgramme) {
    Base = Nouveau<TNetBaseProduitEssai>(0, nullptr, 0, nullptr, nullptr);
    Base->Programme = AProgramme;
    Base->SetProduit(AProgramme);
    Base->SetVersion(AVersion, true);
  }
  // Creates the block whose label matches, tied to the current reading and to Sco, or returns null
  // when no label does. The caller owns the block and ends it with Detruire.
  TNetParametresBase* Bloc(const char16_t* AEtiquette) {
    for (int32_t i = 0; i < CNombreBlocsParametresNebrix; ++i)
      if (UString(CBlocsParametresNebrix[i].Etiquette) == AEtiquette)
        return CreerBlocParametresNebrix(i, Base.get(), &*Sco);
    return nullptr;
  }
  // The group starts with disconnection on and 60, a delay that no test asks the converter to set,
  // so an untouched group can be recognised afterwards.
  uint32_t Groupe(const char16_t* ANom) {
    TypeGroupeUtilisateurs g;
    Utilisateurs->Groupes()->ValeursParDefaut(g);
    g.Nom = ANom;
    g.DeconnexionAuto = true;
    g.DelaiDeconnexion = 60;
    return Utilisateurs->Groupes()->CreerArticle(g);
  }
  // Creates rows holding nothing but the table's defaults and returns their numbers in creation
  // order, for tests that need only a number that exists.
  template <class X>
  std::vector<uint32_t> Creer(X* AXi, int32_t ANombre) {
    std::vector<uint32_t> r;
    for (int32_t i = 0; i < ANombre; ++i) {
      typename X::TypeEnregistrement e{};
      AXi->ValeursParDefaut(e);
      r.push_back(AXi->CreerArticle(e));
    }
    return r;
  }
  std::vector<uint32_t> ProfilsProfesseurs(int32_t ANombre) {
    std::vector<uint32_t> r;
    for (int32_t i = 0; i < ANombre; ++i) {
      TypeAutorisationProfesseur a;
      Sco->XiAutorisationProfesseur()->ValeursParDefaut(a);
      a.Libelle = u"Profil " + DepuisUtf8(std::to_string(i));
      r.push_back(Sco->XiAutorisationProfesseur()->CreerArticle(a));
    }
    return r;
  }
  // Staff profiles' labels are unique.
  std::vector<uint32_t> ProfilsPersonnels(int32_t ANombre) {
    std::vector<uint32_t> r;
    for (int32_t i = 0; i < ANombre; ++i) {
      TypeAutorisationPersonnel a;
      Sco->XiAutorisationPersonnel()->ValeursParDefaut(a);
      // Numbering restarts at "Profil 0" on each call, so a second call within one test would
      // repeat labels that have to be unique.
      a.Libelle = u"Profil " + DepuisUtf8(std::to_string(i));
      r.push_back(Sco->XiAutorisationPersonnel()->CreerArticle(a));
    }
    return r;
  }
  // Establishments of the base, each with the records it refers to.
  std::vector<uint32_t> Etablissements(int32_t ANombre) {
    std::vector<uint32_t> r;
    for (int32_t i = 0; i < ANombre; ++i) {
      TypeEtablissement t;
      Sco->XiEtablissement()->ValeursParDefaut(t);
      TypeEntete n;
      Sco->XiEntete()->ValeursParDefaut(n);
      TypeEtablissementBase b;
      Sco->XiEtablissementBase()->ValeursParDefaut(b);
      // The establishment and the header come first because the row created below stores their
      // numbers.
      b.NumeroEtablissement = Sco->XiEtablissement()->CreerArticle(t);
      b.NumeroEnteteParDefaut = Sco->XiEntete()->CreerArticle(n);
      // Only the first establishment is the principal one; three requested give one principal and
      // two secondary.
      b.Rang = i == 0 ? Et_Principal : Et_Secondaire;
      r.push_back(Sco->XiEtablissementBase()->CreerArticle(b));
    }
    return r;
  }

  // Members are destroyed from the last to the first: the stored base, then the lists and the
  // journal, and Sco at the end.
  TBaseScoEssai Sco;
  TBaseXiUTI* Utilisateurs = nullptr;
  TJournal Journal;
  TServicesScoEssai* Services = nullptr;
  TListeProxiesServicesInvocables Proxies, ProxiesUtilisateurs;
  IPtr<TNetBaseProduitEssai> Base;
};

// ---------------------------------------------------------------------------
// The automatic disconnection.

// Read from a file of [24, 0, 3]: in a timetable application nothing is
// asked; in a school-life application every rights profile and every users
// group gets disconnection off and 7200, whatever the older byte said.
TEST_F(ConvertisseursAnciensServices, DeconnexionSelonLApplication) {
  const std::vector<uint32_t> LProfesseurs = ProfilsProfesseurs(2);
  const std::vector<uint32_t> LPersonnels = ProfilsPersonnels(3);
  const uint32_t LGroupe = Groupe(u"Vie scolaire");
  // The timetable application has to go first: its check expects the group still on, and the
  // school-life pass then turns it off.
  for (const TypeProduitCorvalis LProgramme : {PCV_KIV, PCV_MALVERO}) {
    SCOPED_TRACE(LProgramme);
    Journal.Appels.clear();
    Lecture({24, 0, 3}, LProgramme);
    // Built by hand rather than registered by a block, so this test covers the conversion alone;
    // it is created anew for each reading because it holds a pointer to Base.
    auto c = Nouveau<TConvertisseurParametresConfigurationAvant24_0_5>(&*Sco, Base.get());
    c->SetValeurs(false, TConvertisseurParametresConfigurationAvant24_0_5::KDelaiParDefaut);
    c->SetBaseUtilisateurs(Utilisateurs);
    IPtr<IErreur> e;
    c->Convertir(e);
    EXPECT_FALSE(e) << essai::MessagesResultat(e);
    if (LProgramme == PCV_KIV) {
      EXPECT_TRUE(Journal.Appels.empty());
      EXPECT_TRUE(Utilisateurs->Groupes()->TrouverArticle(LGroupe)->DeconnexionAuto);
      continue;
    }
    // One call per rights table, continuing past an error; then each group.
    ASSERT_GE(Journal.Appels.size(), 3u);
    EXPECT_EQ(Journal.Appels[0], "Profils " + Liste(LProfesseurs) + " 0 7200 1");
    EXPECT_EQ(Journal.Appels[1], "Profils " + Liste(LPersonnels) + " 0 7200 1");
    // Counts the table's groups instead of assuming one, so groups that came with the new users
    // base are included.
    EXPECT_EQ(Journal.Appels.size(),
              2u + static_cast<size_t>(Utilisateurs->Groupes()->NbArticles()));
    // Ranks run from 1 to NbArticles(), and NumeroDeRang turns each into the record number that
    // TrouverArticle needs.
    for (int32_t i = 1; i <= Utilisateurs->Groupes()->NbArticles(); ++i) {
      const TypeGroupeUtilisateurs* g =
          Utilisateurs->Groupes()->TrouverArticle(Utilisateurs->Groupes()->NumeroDeRang(i));
      EXPECT_FALSE(g->DeconnexionAuto) << VersUtf8(g->Nom);
      EXPECT_EQ(g->DelaiDeconnexion, 7200u) << VersUtf8(g->Nom);
    }
  }
}

// A "PCF" of [24, 0, 3] (the current layout with the older disconnection
// group after the default services, storing on and 600) read, then the
// base's converters run: nothing changes in a timetable application; in a
// school-life one, off and 7200 whatever was stored.
TEST_F(ConvertisseursAnciensServices, DeconnexionDUnFichierDe24_0_3) {
  const std::vector<uint32_t> LProfesseurs = ProfilsProfesseurs(1);
  const uint32_t LGroupe = Groupe(u"Vie scolaire");
  Octets LOctets;
  {
    // Writes the block under a version past the converter's threshold to obtain the current
    // layout, into which the older group is then inserted.
    Lecture({24, 0, 5, 0}, PCV_MALVERO);
    TNetParametresBase* b = Bloc(u"PCF");
    TMemoryStream LFlux;
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    b->Ecrire(f.get());
    b->Detruire();
    LOctets = LFlux.Octets();
  }
  const Octets LCanary = {0xAB, 0xCD, 0xEF, 0xFF};
  auto p = LOctets.begin();
  // Each pass finds the next marker and steps over its four bytes, so that the following search
  // cannot find the same one again. After the fourth pass, p stands right behind the fourth
  // marker, where the older group belongs.
  for (int i = 0; i < 4; ++i) {
    p = std::search(p, LOctets.end(), LCanary.begin(), LCanary.end());
    ASSERT_NE(p, LOctets.end());
    p += 4;
  }
  // The inserted group is a marker, one byte for on, the delay with its low byte first (0x58 +
  // 0x02 * 256 = 600) and a closing marker, 13 bytes in all.
  const Octets LAncien = {0xAB, 0xCD, 0xEF, 0xFF, 1, 0x58, 0x02, 0, 0, 0xAB, 0xCD, 0xEF, 0xFF};
  // Inserting may move the buffer and so invalidates p, which is not used again.
  LOctets.insert(p, LAncien.begin(), LAncien.end());
  for (const TypeProduitCorvalis LProgramme : {PCV_KIV, PCV_MALVERO}) {
    SCOPED_TRACE(LProgramme);
    Journal.Appels.clear();
    Lecture({24, 0, 3}, LProgramme);
    TNetParametresBase* b = Bloc(u"PCF");
    {
      TMemoryStream LFlux(LOctets);
      auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
      b->Lire(f.get());
      // Nothing may remain: a reader that skipped the older group would leave its 13 bytes over or
      // take them for the fields that follow.
      EXPECT_EQ(LFlux.Restant(), 0);
    }
    // The block can go before the conversion because the converter is held by the dictionary of
    // Base.
    b->Detruire();
    // Fetched by name to show that handling the older block registered it, and to complete it with
    // what the file cannot supply.
    auto* c = dynamic_cast<TConvertisseurParametresConfigurationAvant24_0_5*>(
        Base->GetConvertisseurs()
            ->Get(TConvertisseurParametresConfigurationAvant24_0_5::KNom)
            .get());
    ASSERT_NE(c, nullptr);
    // Has to be set before TraiterPostLecture runs the converter, or the converter would not have
    // this users base to work on.
    c->SetBaseUtilisateurs(Utilisateurs);
    IPtr<IErreur> e;
    Base->GetConvertisseurs()->TraiterPostLecture(e);
    EXPECT_FALSE(e) << essai::MessagesResultat(e);
    const TypeGroupeUtilisateurs* g = Utilisateurs->Groupes()->TrouverArticle(LGroupe);
    if (LProgramme == PCV_KIV) {
      // The stored 600 must not reach the group either: it keeps its own 60.
      EXPECT_TRUE(Journal.Appels.empty());
      EXPECT_TRUE(g->DeconnexionAuto);
      EXPECT_EQ(g->DelaiDeconnexion, 60u);
    } else {
      ASSERT_FALSE(Journal.Appels.empty());
      EXPECT_EQ(Journal.Appels[0], "Profils " + Liste(LProfesseurs) + " 0 7200 1");
      EXPECT_FALSE(g->DeconnexionAuto);
      EXPECT_EQ(g->DelaiDeconnexion, 7200u);
    }
  }
}

// A refused group is reported by its name and the others are still set;
// a rights table's refusal is reported too.
TEST_F(ConvertisseursAnciensServices, DeconnexionRefusee) {
  // One profile gives the rights service something to refuse, so the run meets a returned error
  // and then a thrown one.
  ProfilsProfesseurs(1);
  const uint32_t LRefuse = Groupe(u"Direction");
  const uint32_t LAccepte = Groupe(u"Surveillants");
  // The refused group was created before the accepted one, so a loop that stopped at the first
  // failure would leave the second group at 60.
  Journal.GroupesRefuses = {LRefuse};
  Journal.ProfilsRefuses = true;
  Lecture({23, 0, 0, 0}, PCV_MALVERO);
  auto c = Nouveau<TConvertisseurParametresConfigurationAvant24_0_5>(&*Sco, Base.get());
  c->SetValeurs(true, 900);
  c->SetBaseUtilisateurs(Utilisateurs);
  IPtr<IErreur> e;
  c->Convertir(e);
  const std::string LMessages = essai::MessagesResultat(e);
  EXPECT_NE(LMessages.find("profil protégé"), std::string::npos) << LMessages;
  EXPECT_NE(LMessages.find("Groupe d'utilisateurs Direction"), std::string::npos) << LMessages;
  EXPECT_TRUE(Utilisateurs->Groupes()->TrouverArticle(LAccepte)->DeconnexionAuto);
  // The group was already on when created, so it is the delay going from 60 to 900 that proves the
  // write.
  EXPECT_EQ(Utilisateurs->Groupes()->TrouverArticle(LAccepte)->DelaiDeconnexion, 900u);
  EXPECT_EQ(Utilisateurs->Groupes()->TrouverArticle(LRefuse)->DelaiDeconnexion, 60u);
}

// A delay beyond the group's signed field is taken as its largest value,
// not as a negative one.
TEST_F(ConvertisseursAnciensServices, DeconnexionDelaiHorsBornesDuGroupe) {
  const uint32_t LGroupe = Groupe(u"Profs");
  Lecture({23, 0, 0, 0}, PCV_MALVERO);
  auto c = Nouveau<TConvertisseurParametresConfigurationAvant24_0_5>(&*Sco, Base.get());
  // As a signed 32-bit value this would be -16; the converter has to cap it at 0x7FFFFFFF, that is
  // 2147483647, before calling the service.
  c->SetValeurs(true, 0xFFFFFFF0u);
  c->SetBaseUtilisateurs(Utilisateurs);
  IPtr<IErreur> e;
  c->Convertir(e);
  EXPECT_FALSE(e) << essai::MessagesResultat(e);
  EXPECT_EQ(Utilisateurs->Groupes()->TrouverArticle(LGroupe)->DelaiDeconnexion, 0x7FFFFFFFu);
}

// ---------------------------------------------------------------------------
// The templates of the default motives.

// An "ABS" of [23]: two booleans, the four templates, two booleans, the
// lateness duration, three booleans, three booleans and the two thresholds.
Octets BlocAbs23(const std::array<uint32_t, 4>& AModeles) {
  // Builds the block's bytes by hand, so the test does not depend on a writer for the older
  // layout. The field order must follow the reader exactly; the result is 45 bytes long.
  Octets o;
  const auto Ajouter32 = [&](uint32_t v) {
    // Low byte first: 15 becomes 0F 00 00 00.
    for (int i = 0; i < 4; ++i) o.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  // The label is written as its length on four bytes, then its three letters.
  Ajouter32(3), o.insert(o.end(), {'A', 'B', 'S'});
  o.push_back(1), o.push_back(0);
  // The order is absence letter, lateness letter, absence SMS, lateness SMS: grouped by kind of
  // template, not by motive.
  for (uint32_t n : AModeles) Ajouter32(n);
  o.push_back(1), o.push_back(1);
  Ajouter32(15);
  o.insert(o.end(), {1, 0, 1, 0, 1, 0});
  // These are the two thresholds; they only happen to equal the motive numbers 5 and 6 that the
  // services return.
  Ajouter32(5), Ajouter32(6);
  return o;
}

// Read from an "ABS" of [23], the templates go to the default motives; a
// lateness SMS template stored as 0 changes no lateness motive's SMS.
TEST_F(ConvertisseursAnciensServices, ModelesDesMotifsParDefaut) {
  const std::vector<uint32_t> LLettres = Creer(Sco->XiLettreType(), 2);
  const std::vector<uint32_t> LSMS = Creer(Sco->XiSMSType(), 1);
  Lecture({23, 0, 0, 0}, PCV_MALVERO);
  TNetParametresBase* b = Bloc(u"ABS");
  // Holding the interface in a counted pointer keeps the converter alive while c points into it.
  const IPtr<IInterface> LInscrit =
      Base->GetConvertisseurs()->Get(CNomConvertisseurAbsenceEleveAvant24);
  auto* c = dynamic_cast<TConvertisseurParametresAbsenceEleveAvant24*>(LInscrit.get());
  ASSERT_NE(c, nullptr);  // registered when the block was created
  {
    TMemoryStream LFlux(BlocAbs23({LLettres[0], LLettres[1], LSMS[0], 0}));
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    b->Lire(f.get());
    EXPECT_EQ(LFlux.Restant(), 0);
  }
  b->Detruire();
  IPtr<IErreur> e;
  Base->GetConvertisseurs()->TraiterPostLecture(e);
  EXPECT_FALSE(e) << essai::MessagesResultat(e);
  // The calls come motive by motive, letter before SMS: 5 is the absence motive and 6 the lateness
  // one. The fourth template is 0, so there is no "SMS 6" line.
  EXPECT_EQ(Journal.Appels, (std::vector<std::string>{"Lettre 5 " + std::to_string(LLettres[0]),
                                                      "SMS 5 " + std::to_string(LSMS[0]),
                                                      "Lettre 6 " + std::to_string(LLettres[1])}));
}

TEST_F(ConvertisseursAnciensServices, ModelesDesMotifsCas) {
  const std::vector<uint32_t> LLettres = Creer(Sco->XiLettreType(), 1);
  const std::vector<uint32_t> LSMS = Creer(Sco->XiSMSType(), 1);
  // Each table receives a single row, and 999 is meant as a number that neither of them holds.
  const uint32_t L = LLettres[0], S = LSMS[0], LAbsent = 999;
  // A case gives the four templates in the order of the block, the two default motives and the
  // expected calls; an empty Erreur means that no message at all is accepted.
  struct Cas {
    const char* Nom;
    std::array<uint32_t, 4> Modeles;
    uint32_t MotifAbsence, MotifRetard;
    std::vector<std::string> Appels;
    const char* Erreur;
  };
  // With no default motive, its templates are dropped without an error: in the first case the
  // lateness letter and SMS are valid but have nowhere to go. In the third case both 999 are
  // reported and neither is passed on.
  const Cas LCas[] = {
      {"no default lateness motive",
       {L, L, S, S},
       5,
       0,
       {"Lettre 5 " + std::to_string(L), "SMS 5 " + std::to_string(S)},
       ""},
      {"no default absence motive", {L, 0, S, S}, 0, 6, {"SMS 6 " + std::to_string(S)}, ""},
      {"a template its table lacks",
       {LAbsent, 0, 0, LAbsent},
       5,
       6,
       {},
       "Modèle de lettre 999 inexistant"},
      {"nothing kept", {0, 0, 0, 0}, 5, 6, {}, ""},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Journal.Appels.clear();
    // The services are shared by all the cases, so both motives are set again each time.
    Services->MotifAbsence = c.MotifAbsence;
    Services->MotifRetard = c.MotifRetard;
    auto v = Nouveau<TConvertisseurParametresAbsenceEleveAvant24>(&*Sco);
    v->SetModelesMotifs(c.Modeles);
    IPtr<IErreur> e;
    v->Convertir(e);
    EXPECT_EQ(Journal.Appels, c.Appels);
    const std::string LMessages = essai::MessagesResultat(e);
    if (*c.Erreur) {
      EXPECT_NE(LMessages.find(c.Erreur), std::string::npos) << LMessages;
      // The one case with an error lacks both an absence letter and a lateness SMS, so the first
      // failure must not hide the second.
      EXPECT_NE(LMessages.find("Modèle de SMS 999 inexistant"), std::string::npos) << LMessages;
    } else {
      EXPECT_EQ(LMessages, "");
    }
  }
  // Nothing kept asks nothing of a base without services.
  TSetupBaseXi::SetListeProxies(&*Sco, nullptr);
  auto v = Nouveau<TConvertisseurParametresAbsenceEleveAvant24>(&*Sco);
  IPtr<IErreur> e;
  v->Convertir(e);
  EXPECT_FALSE(e);
}

// ---------------------------------------------------------------------------
// The digital-workspace partner.

TEST_F(ConvertisseursAnciensServices, PartenaireDeChaqueEtablissement) {
  // Three establishments, so that the refusal of the middle one can show the loop going on to the
  // third.
  const std::vector<uint32_t> LEtablissements = Etablissements(3);
  auto c = Nouveau<TConvertisseurParametresTachesAutoAvant23>(&*Sco);
  // The last partner that is not 0 is kept; a value beyond a byte is not one.
  c->SetPartenaireSocleEnt(0, 7);
  c->SetPartenaireSocleEnt(1, 0);
  c->SetPartenaireSocleEnt(1, 263);
  // The 0 and the 263 given for the second entry leave the 7 of the first in place.
  EXPECT_EQ(c->GetPartenaireSocleEnt(), 7);
  Services->EtablissementRefuse = LEtablissements[1];
  IPtr<IErreur> e;
  c->Convertir(e);
  EXPECT_EQ(Journal.Appels,
            (std::vector<std::string>{"Partenaire " + std::to_string(LEtablissements[0]) + " 7",
                                      "Partenaire " + std::to_string(LEtablissements[2]) + " 7"}));
  const std::string LMessages = essai::MessagesResultat(e);
  EXPECT_NE(LMessages.find("établissement verrouillé"), std::string::npos) << LMessages;

  // No partner kept: nothing asked.
  Journal.Appels.clear();
  // A separate error variable, since e still holds the refusal from the first conversion.
  IPtr<IErreur> e0;
  Nouveau<TConvertisseurParametresTachesAutoAvant23>(&*Sco)->Convertir(e0);
  EXPECT_FALSE(e0);
  EXPECT_TRUE(Journal.Appels.empty());
}

// ---------------------------------------------------------------------------
// Registration by the blocks.

// Created for a file older than the converter's threshold, the block
// registers it; a converter already registered under the name is kept; a
// block created before the reading registers at the read.
TEST_F(ConvertisseursAnciensServices, InscriptionALaCreationDuBloc) {
  // Absences and Taches tell whether the "ABS" and "PTA" blocks are expected to register their
  // converter for that version.
  struct Cas {
    TypeVersion Version;
    bool Absences, Taches;
  };
  // A shorter version counts as older than the same one followed by zeros: {23} still registers
  // the "PTA" converter while {23, 0, 0} does not, and {24} still registers the "ABS" one while
  // {24, 0, 0, 0} does not.
  const Cas LCas[] = {{{22, 9}, true, true},         {{23}, true, true},
                      {{23, 0, 0}, true, false},     {{24}, true, false},
                      {{24, 0, 0, 0}, false, false}, {{21, 0, 0, 0}, true, true}};
  for (const Cas& c : LCas) {
    SCOPED_TRACE(testing::PrintToString(c.Version.Numeros));
    // A new reading for each case starts from a new dictionary, so a registration from the case
    // before cannot satisfy this one.
    Lecture(c.Version, PCV_KIV);
    TNetParametresBase* a = Bloc(u"ABS");
    TNetParametresBase* t = Bloc(u"PTA");
    TDictionnaireConvertisseurs* d = Base->GetConvertisseurs();
    // The cast checks the type as well as the name, and it gives null for an absent converter, so
    // a single comparison covers both expected outcomes.
    EXPECT_EQ(dynamic_cast<TConvertisseurParametresAbsenceEleveAvant24*>(
                  d->Get(CNomConvertisseurAbsenceEleveAvant24).get()) != nullptr,
              c.Absences);
    EXPECT_EQ(dynamic_cast<TConvertisseurParametresTachesAutoAvant23*>(
                  d->Get(CNomConvertisseurTachesAutoAvant23).get()) != nullptr,
              c.Taches);
    // A second block of the same reading registers nothing more.
    TNetParametresBase* a2 = Bloc(u"ABS");
    a2->Detruire();
    a->Detruire();
    t->Detruire();
  }

  // A block that outlived its reading registers for the next one.
  Lecture({22, 0, 0, 0}, PCV_KIV);
  TNetParametresBase* a = Bloc(u"ABS");
  // Creating the block has just registered the converter; removing it leaves the block as if it
  // had been created before this reading began.
  Base->GetConvertisseurs()->Supprimer(CNomConvertisseurAbsenceEleveAvant24);
  {
    // All four templates are 0, which shows that registration at the read depends on the version
    // and not on there being something to convert.
    TMemoryStream LFlux(BlocAbs23({0, 0, 0, 0}));
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    a->Lire(f.get());
  }
  EXPECT_TRUE(Base->GetConvertisseurs()->ContainsKey(CNomConvertisseurAbsenceEleveAvant24));
  a->Detruire();
}

}  // namespace test_convertisseurs_parametres_anciens
}  // namespace tessaron
