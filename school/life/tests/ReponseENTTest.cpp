// The digital workspace's reply: pairs applied through the masters'
// service, what is skipped or refused, the replies that change nothing (not
// well-formed, another namespace, none configured), the kinds whose service
// is not served, and the administrators alone calling it remotely.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "foundation/systeme/MagasinCles.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_GestionExportDonneesVersENT.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/life/ReponseENT.h"
#include "school/life/tests/EntreprisesEssai.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Responsable.h"

namespace tessaron {
namespace test_reponse_ent {

using essai_entreprises::Login;
using essai_entreprises::TEntreprisesEssai;
using essai_structure::TAppelantDistant;
using essai_structure::TConnexion;

constexpr char16_t KUri[] = u"urn:essai:echange-identifiants";

std::vector<uint8_t> Octets(const std::string& ATexte) {
  return std::vector<uint8_t>(ATexte.begin(), ATexte.end());
}

// A reply whose document element binds APrefixe to AUri, around ACorps.
std::string Reponse(const std::string& ACorps, const std::string& APrefixe = "rie",
                    const std::string& AUri = "urn:essai:echange-identifiants") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + APrefixe + ":Reponse xmlns:" + APrefixe +
         "=\"" + AUri + "\">" + ACorps + "</" + APrefixe + ":Reponse>";
}

std::string Maitre(const std::string& AIdMalvero, const std::string& AIdCas,
                   const std::string& APrefixe = "rie") {
  std::string e = "<" + APrefixe + ":MaitreStage";
  if (!AIdMalvero.empty()) e += " IdMalvero=\"" + AIdMalvero + "\"";
  if (!AIdCas.empty()) e += " IdCas=\"" + AIdCas + "\"";
  return e + "/>";
}

std::string Maitres(const std::string& AElements, const std::string& APrefixe = "rie") {
  return "<" + APrefixe + ":MaitresStage>" + AElements + "</" + APrefixe + ":MaitresStage>";
}

class ReponseENT : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    E = std::make_unique<TEntreprisesEssai>();
    E->Maitres()->ModifierLogin(E->Martin, Login(u"pmartin"));
    E->Maitres()->ModifierLogin(E->Durand, Login(u"adurand"));
  }
  void TearDown() override {
    E.reset();
    DossierEssai::TearDown();
  }
  TBilanReponseENT Appliquer(const std::string& ATexte, UStringView AUri = KUri) {
    const std::vector<uint8_t> o = Octets(ATexte);
    return AppliquerReponseENT(&*E->Base, o, AUri);
  }
  // The master's single-sign-on login, empty when none.
  UString CAS(uint32_t AMaitre) {
    const uint32_t n = E->Maitre(AMaitre).NumeroAuthentifiantCAS;
    return n ? E->Authentifiant(n).Login.GetEnClair() : UString();
  }
  const TBilanSectionENT& SectionMaitres(const TBilanReponseENT& r) { return r.Sections.at(3); }

  std::unique_ptr<TEntreprisesEssai> E;
};

TEST_F(ReponseENT, PairesAppliqueesIgnoreesRefusees) {
  E->Maitres()->ModifierLoginCAS(E->Durand, Login(u"cas.durand"));
  const TBilanReponseENT r = Appliquer(Reponse(
      Maitres(Maitre("pmartin", "cas.martin") + Maitre("adurand", "") + Maitre("inconnu", "cas.x") +
              Maitre("", "cas.y") + Maitre("adurand", "cas.\xff") +
              "<rie:Autre IdMalvero=\"adurand\" IdCas=\"cas.z\"/>")));
  EXPECT_TRUE(r.Refus.empty());
  EXPECT_EQ(CAS(E->Martin), u"cas.martin");
  EXPECT_EQ(CAS(E->Durand), u"cas.durand");
  const TBilanSectionENT& s = SectionMaitres(r);
  EXPECT_EQ(s.Appliques, 1);
  EXPECT_EQ(s.Ignores, 4);
  EXPECT_EQ(s.Refuses, 0);
  // The journal's lines carry counts, never a login.
  for (const UString& l : r.Lignes()) {
    EXPECT_EQ(l.find(u"pmartin"), UString::npos);
    EXPECT_EQ(l.find(u"cas."), UString::npos);
  }
}

// A single-sign-on login another master holds is refused; the next pair
// goes on.
TEST_F(ReponseENT, LoginDUnAutreRefuse) {
  E->Maitres()->ModifierLoginCAS(E->Durand, Login(u"cas.durand"));
  const TBilanReponseENT r = Appliquer(
      Reponse(Maitres(Maitre("pmartin", "cas.durand") + Maitre("adurand", "cas.durand2"))));
  EXPECT_EQ(CAS(E->Martin), u"");
  EXPECT_EQ(CAS(E->Durand), u"cas.durand2");
  EXPECT_EQ(SectionMaitres(r).Refuses, 1);
  EXPECT_EQ(SectionMaitres(r).Appliques, 1);
}

// What the reply's namespace is bound to decides, not its prefix.
TEST_F(ReponseENT, EspaceDeNomsParLURI) {
  const struct {
    const char* Cas;
    std::string Texte;
    const char16_t* Uri;
    bool Applique;
  } KCas[] = {
      {"autre prefixe", Reponse(Maitres(Maitre("pmartin", "cas.m", "x"), "x"), "x"), KUri, true},
      {"autre URI", Reponse(Maitres(Maitre("pmartin", "cas.m")), "rie", "urn:autre"), KUri, false},
      {"non configure", Reponse(Maitres(Maitre("pmartin", "cas.m"))), u"", false},
      {"sans espace de noms",
       "<Reponse><MaitresStage><MaitreStage IdMalvero=\"pmartin\" "
       "IdCas=\"cas.m\"/></MaitresStage></Reponse>",
       KUri, false},
      {"conteneur d'un autre espace",
       Reponse("<y:MaitresStage xmlns:y=\"urn:autre\">" + Maitre("pmartin", "cas.m") +
               "</y:MaitresStage>"),
       KUri, false},
      {"mal formee", Reponse(Maitres(Maitre("pmartin", "cas.m"))).substr(0, 90), KUri, false},
      {"vide", "", KUri, false},
      {"DTD et entite",
       "<!DOCTYPE r [<!ENTITY e \"cas.m\">]>" + Reponse(Maitres(Maitre("pmartin", "&e;"))), KUri,
       false},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    E->Maitres()->ModifierLoginENT(E->Martin, Login(u"PMARTIN0123456789"));  // drops the CAS login
    const TBilanReponseENT r = Appliquer(c.Texte, c.Uri);
    EXPECT_EQ(CAS(E->Martin), c.Applique ? u"cas.m" : u"");
    if (!c.Applique) {
      EXPECT_TRUE(r.Sections.empty() || SectionMaitres(r).Appliques == 0);
    }
  }
  EXPECT_EQ(Appliquer("<r", KUri).Refus, u"Erreur Lecture Réponse ExportDonneesVersENT");
}

// The kinds whose service sets no single-sign-on login change nothing, and
// the account says so; the pupils' and masters' sections after them are
// applied, each login to its own kind (a master's login names no pupil).
TEST_F(ReponseENT, GenresNonServis) {
  const uint32_t LEleve = E->Creer(u"Leroy", u"Lou");
  E->Eleves()->ModifierLogin(LEleve, Login(u"lleroy"));
  const TBilanReponseENT r = Appliquer(Reponse(
      "<rie:Enseignants><rie:Enseignant IdMalvero=\"pmartin\" IdCas=\"cas.p\"/></rie:Enseignants>"
      "<rie:Eleves><rie:Eleve IdMalvero=\"lleroy\" IdCas=\"cas.e\"/>"
      "<rie:Eleve IdMalvero=\"pmartin\" IdCas=\"cas.x\"/></rie:Eleves>" +
      Maitres(Maitre("pmartin", "cas.m"))));
  EXPECT_TRUE(r.Sections.at(0).NonServie);
  EXPECT_FALSE(r.Sections.at(1).NonServie);
  EXPECT_EQ(r.Sections.at(1).Appliques, 1);
  const uint32_t LCas = E->Eleve(LEleve).NumeroAuthentifiantCAS;
  ASSERT_NE(LCas, 0u);
  EXPECT_EQ(E->Authentifiant(LCas).Login.GetEnClair(), u"cas.e");
  EXPECT_EQ(CAS(E->Martin), u"cas.m");
  const std::vector<UString> L = r.Lignes();
  ASSERT_EQ(L.size(), 3u);
  EXPECT_NE(L[0].find(u"service non disponible"), UString::npos);
  EXPECT_EQ(L[1].find(u"service non disponible"), UString::npos);
}

// The parents' section goes through the responsibles' service: a login
// another parent holds as his single-sign-on one is refused, the others
// applied.
TEST_F(ReponseENT, ResponsablesParLeurService) {
  IPtr<IServiceResponsable> s = E->Service<IServiceResponsable>();
  TypeCivilite c;
  E->Base->XiCivilite()->ValeursParDefaut(c);
  c.Nom = u"Mme";
  const uint32_t LCivilite = E->Refs.Creer(E->Base->XiCivilite(), c);
  uint32_t LDupont = 0, LRoux = 0;
  s->Creer(u"Dupont", u"Anne", u"", LCivilite, LDupont);
  s->Creer(u"Roux", u"Paul", u"", LCivilite, LRoux);
  EXPECT_EQ(s->ModifierLogin(LDupont, Login(u"adupont")), nullptr);
  EXPECT_EQ(s->ModifierLogin(LRoux, Login(u"proux")), nullptr);
  EXPECT_EQ(s->ModifierLoginCAS(LRoux, Login(u"cas.pris")), nullptr);
  const TBilanReponseENT r = Appliquer(
      Reponse("<rie:Responsables><rie:Responsable IdMalvero=\"adupont\" IdCas=\"cas.pris\"/>"
              "<rie:Responsable IdMalvero=\"adupont\" IdCas=\"cas.a\"/>"
              "<rie:Responsable IdMalvero=\"proux\" IdCas=\"cas.p\"/>"
              "</rie:Responsables>"));
  const TBilanSectionENT& LSection = r.Sections.at(2);
  EXPECT_FALSE(LSection.NonServie);
  EXPECT_EQ(LSection.Appliques, 2);
  EXPECT_EQ(LSection.Refuses, 1);
  const auto LCas = [&](uint32_t n) {
    return E->Authentifiant(E->Base->XiResponsable()->Article(n).NumeroAuthentifiantCAS)
        .Login.GetEnClair();
  };
  EXPECT_EQ(LCas(LDupont), u"cas.a");
  EXPECT_EQ(LCas(LRoux), u"cas.p");
}

// Over the real dispatch, with the namespace in the key store: a modifying
// connection is refused and changes nothing; an administrator's reply is
// applied.
TEST_F(ReponseENT, ReserveeAuxAdministrateurs) {
  TValeurRegistre v;
  v.Chaine = KUri;
  TMagasinCles::EcrireValeur(HKEY_LOCAL_MACHINE, u"Software\\Tessaron\\Serveur",
                             u"EspaceDeNomsReponseENT", v);
  EXPECT_EQ(EspaceDeNomsReponseENT(), KUri);
  const TDeclarationService* d = nullptr;
  for (const TDeclarationService* x : ServicesDeclares())
    if (x->Nom == u"TServiceGestionExportDonneesVersENT") d = x;
  ASSERT_TRUE(d);
  const std::vector<uint8_t> o = Octets(Reponse(Maitres(Maitre("pmartin", "cas.m"))));
  TAppelantDistant<IServiceGestionExportDonneesVersENT> LModif(*E, *d, TConnexion::Modification);
  EXPECT_ANY_THROW(LModif->GererReponseRequetesENT(o));
  EXPECT_EQ(CAS(E->Martin), u"");
  TAppelantDistant<IServiceGestionExportDonneesVersENT> LAdmin(*E, *d, TConnexion::Administrateur);
  LAdmin->GererReponseRequetesENT(o);
  EXPECT_EQ(CAS(E->Martin), u"cas.m");
  // Not a reply: nothing raised, nothing changed.
  LAdmin->GererReponseRequetesENT(Octets("\xff\xfe<"));
  EXPECT_EQ(CAS(E->Martin), u"cas.m");
}

}  // namespace test_reponse_ent
}  // namespace tessaron
