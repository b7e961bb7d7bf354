// Languages and translations: the ".lng" choice of a module, the "CHAINES"
// reader, the translation table, a module's translations reaching Charger
// and a damaged one refused, and the update of a module checked by its
// digest and replaced whole.
#include <gtest/gtest.h>

#include <map>
#include <thread>

#include "essais/DossierEssai.h"
#include "essais/SystemeFichiersEssai.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/systeme/ChangementDeLangue.h"
#include "foundation/systeme/CompresseurLibZip.h"
#include "foundation/systeme/CryptographieMS.h"
#include "foundation/systeme/RessourcesLangues.h"
#include "foundation/systeme/Traduction.h"

namespace tessaron {
namespace langues_test {

// A module file: a zip archive whose "CHAINES" entry holds AChaines (made
// in the folder ADossier).
std::string OctetsModule(const std::string& ADossier, const std::string& AChaines) {
  const std::string LNom = ADossier + "/fabrication.zip";
  {
    auto z = TCompresseurZip::Creer<TCompresseurLibZip>(DepuisUtf8(LNom), false);
    TMemoryStream s;
    s.WriteBuffer(AChaines.data(), int64_t(AChaines.size()));
    s.SetPosition(0);
    z->AjouterFichierDepuisStream(u"CHAINES", s, false);
    z->Fermer();
  }
  std::ifstream f(LNom, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  f.close();
  std::remove(LNom.c_str());
  return o.str();
}

std::string Chaine(const std::string& ACle, const std::string& AValeur) {
  return "<chaine cle=\"" + ACle + "\">" + AValeur + "</chaine>\r\n";
}

TS_RESOURCESTRING(RS_EssaiTraduction, u"Texte du programme");

const std::string KLocaleFr = Chaine("RS_LocaleModuleDeRessources", "fr-FR");

std::string Md5(const std::string& AOctets) {
  return VersUtf8(OctetsEnHexa16(CalculerMD5(AOctets.data(), AOctets.size())));
}

std::string Minuscules(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Answers by URL; records the URLs asked.
class TTelechargementEssai : public ITelechargementLangue {
 public:
  int32_t Telecharger(const UString& AUrl, std::string& ACorps) override {
    Demandes.push_back(VersUtf8(AUrl));
    auto p = Reponses.find(VersUtf8(AUrl));
    if (p == Reponses.end()) return 404;
    ACorps = p->second.second;
    return p->second.first;
  }
  std::map<std::string, std::pair<int32_t, std::string>> Reponses;
  std::vector<std::string> Demandes;
};

class Langues : public essai::DossierEssai {
 protected:
  void TearDown() override {
    InstallerTelechargementLangue(nullptr);
    TSingletonDictionnaireTraductions::Liberer();
    DetacherModuleDeRessources();
    TChangementDeLangue::Finaliser();
    essai::DossierEssai::TearDown();
  }
  void Configurer(const std::string& ALng) {
    TChangementDeLangue::Instance().DefinirConfiguration(CheminU(), DepuisUtf8(ALng));
  }
  UString Module(const std::string& ANom) const { return CheminU(ANom); }
};

TEST_F(Langues, ChoixDuModuleParLaLocale) {
  Ecrire("kiv_fr.dll", "x");
  Ecrire("kiv_en.dll", "x");
  struct Cas {
    const char* Lng;
    const char16_t* Locale;
    const char* Module;  // nullptr: "Fichier .lng incorrect"
  };
  const Cas LCas[] = {
      // The order of the lines decides: "Defaut" first wins over en.
      {"Defaut=kiv_fr.dll\r\nfr-FR=kiv_fr.dll\r\nen=kiv_en.dll", u"en-GB", "kiv_fr.dll"},
      {"en=kiv_en.dll\r\nDefaut=kiv_fr.dll", u"en-GB", "kiv_en.dll"},
      {"en-GB=kiv_en.dll\r\nDefaut=kiv_fr.dll", u"en_GB", "kiv_en.dll"},
      {"fr-FR=kiv_fr.dll\r\nDefaut=kiv_en.dll", u"", "kiv_en.dll"},
      {"fr=kiv_fr.dll\r\nit=kiv_it.dll", u"de-DE", nullptr},
      {"Defaut=", u"", nullptr},
      {"Defaut", u"", nullptr},
      // A missing file is passed over, with the presence check.
      {"Defaut=absent.dll\r\nDefaut=kiv_en.dll", u"", "kiv_en.dll"},
      {"Defaut=absent.dll", u"", nullptr},
      // A name leaving the program's folder is no candidate.
      {"Defaut=../kiv_fr.dll\r\nDefaut=/etc/passwd\r\nen=kiv_en.dll", u"en", "kiv_en.dll"},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Lng);
    Configurer(c.Lng);
    if (!c.Module) {
      try {
        NomModulePourLaLocale(c.Locale, true);
        ADD_FAILURE() << "no error";
      } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Fichier .lng incorrect");
      }
      continue;
    }
    EXPECT_EQ(NomModulePourLaLocale(c.Locale, true), Module(c.Module));
  }
  // Without the check, or with an update path, a missing file is taken.
  Configurer("Defaut=absent.dll");
  EXPECT_EQ(NomModulePourLaLocale(u"", false), Module("absent.dll"));
  Configurer("Defaut=absent.dll\r\nCheminMiseAJour=https://maj.exemple/langues/");
  EXPECT_EQ(NomModulePourLaLocale(u"", true), Module("absent.dll"));
  Configurer("");
  EXPECT_EQ(NomModulePourLaLocale(u"fr-FR", true), u"");
}

TEST_F(Langues, MenuChangementDeLangue) {
  Configurer("MenuChangementDeLangue=Visible\r\nDefaut=kiv_fr.dll");
  EXPECT_FALSE(TChangementDeLangue::Instance().MenuChangementDeLangueAutorise());
  Configurer("Defaut=kiv_fr.dll\r\nMenuChangementDeLangue=Visible");
  EXPECT_TRUE(TChangementDeLangue::Instance().MenuChangementDeLangueAutorise());
  Configurer("Defaut=kiv_fr.dll\r\nMenuChangementDeLangue=Cache");
  EXPECT_FALSE(TChangementDeLangue::Instance().MenuChangementDeLangueAutorise());
}

// A module's pictures: "IMAGES/<name>" in any case, found by name in any
// case; one beyond the cap is left out, the module still read.
TEST_F(Langues, ImagesDuModule) {
  const std::string LNom = Chemin() + "/images.zip";
  {
    auto z = TCompresseurZip::Creer<TCompresseurLibZip>(DepuisUtf8(LNom), false);
    auto Ajouter = [&](const UString& AEntree, const std::string& AOctets) {
      TMemoryStream s;
      s.WriteBuffer(AOctets.data(), int64_t(AOctets.size()));
      s.SetPosition(0);
      z->AjouterFichierDepuisStream(AEntree, s, false);
    };
    Ajouter(u"CHAINES", KLocaleFr);
    Ajouter(u"IMAGES/CocheVerte", "coche");
    Ajouter(u"images/Crayon", "crayon");
    Ajouter(u"AUTRES/Gomme", "gomme");
    Ajouter(u"IMAGES/Enorme", std::string(size_t(TModuleLangue::KTailleMaxImage) + 1, '\0'));
    z->Fermer();
  }
  IPtr<TModuleLangue> m = TModuleLangue::Charger(DepuisUtf8(LNom));
  ASSERT_TRUE(m);
  EXPECT_EQ(m->Chaines(), KLocaleFr);
  ASSERT_TRUE(m->Image(u"cocheverte"));
  EXPECT_EQ(*m->Image(u"cocheverte"), "coche");
  ASSERT_TRUE(m->Image(u"CRAYON"));
  EXPECT_EQ(*m->Image(u"CRAYON"), "crayon");
  EXPECT_FALSE(m->Image(u"Gomme"));
  EXPECT_FALSE(m->Image(u"Enorme"));
  EXPECT_FALSE(m->Image(u""));
}

TEST(TableTraductions, LectureDesChaines) {
  struct Cas {
    const char* Texte;
    bool Lu;
    std::vector<std::pair<const char16_t*, const char16_t*>> Traductions;
  };
  const Cas LCas[] = {
      {"<chaines><chaine cle=\"A\">Bonjour</chaine><chaine cle=\"B\"/></chaines>",
       true,
       {{u"A", u"Bonjour"}, {u"b", u""}}},
      {"<chaine cle=\"A&amp;B\">x &lt; y &#233;t&#xE9;</chaine>", true, {{u"A&B", u"x < y été"}}},
      {"<chaine cle=\"L\">un\ndeux\r\ntrois\rquatre</chaine>",
       true,
       {{u"L", u"un\r\ndeux\r\ntrois\r\nquatre"}}},
      {"<chaine cle=\"D\">premier</chaine><chaine cle=\"d\">second</chaine>",
       true,
       {{u"D", u"premier"}}},
      {"", true, {}},
      {"<chaine cle=\"A\">ok</chaine><chaine cle=\"B>sans fin", false, {{u"A", u"ok"}}},
      {"<chaine cle=\"A\">sans fermeture", false, {}},
      {"<chaine cle=\"A\">&inconnue;</chaine>", false, {}},
      {"<chaine cle=\"A\"", false, {}},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Texte);
    TTableTraductions t;
    EXPECT_EQ(ChargerChaines(c.Texte, t), c.Lu);
    EXPECT_EQ(t.NombreArticles(), int32_t(c.Traductions.size()));
    for (const auto& [k, v] : c.Traductions) {
      const TTraduction* LTrad = t.ChercherTraduction(k);
      ASSERT_NE(LTrad, nullptr) << VersUtf8(k);
      EXPECT_EQ(LTrad->Valeur(), v);
    }
  }
}

TEST(TableTraductions, ClesEtIdentifiants) {
  TTableTraductions t;
  EXPECT_TRUE(t.CreerTraduction(u"outils_titre", 0, u"Outils", 0));
  EXPECT_FALSE(t.CreerTraduction(u"Outils_Titre", 0, u"Autre", 0));
  EXPECT_EQ(t.ChercherTraduction(u"OUTILS_TITRE")->Valeur(), u"Outils");
  EXPECT_EQ(t.ChercherTraduction(7, 1), nullptr);
  t.ModifierTraduction(*t.ChercherTraduction(u"outils_titre"), 7, 1);
  ASSERT_NE(t.ChercherTraduction(7, 1), nullptr);
  t.ModifierTraduction(*t.ChercherTraduction(u"outils_titre"), 8, 1);
  EXPECT_EQ(t.ChercherTraduction(7, 1), nullptr);
  EXPECT_EQ(t.ChercherTraduction(8, 1)->Cle(), u"outils_titre");

  class TMajuscules : public TObjetInterfacable, public virtual IPersonnalisationTraductions {
   public:
    TS_CLASSE(TMajuscules, TObjetInterfacable)
    TS_INTERFACES(IPersonnalisationTraductions)
    TMajuscules() : TObjetInterfacable(true) {}
    void PersonnaliserTraduction(UString& AValeur) override { AValeur += u"!"; }
  };
  auto p = Nouveau<TMajuscules>();
  t.PersonnaliserTraductions(*p);
  EXPECT_EQ(t.ChercherTraduction(u"outils_titre")->Valeur(), u"Outils!");
}

TEST_F(Langues, TraductionsAppliqueesAuxChaines) {
  Ecrire("Tessaron_fr.dll",
         OctetsModule(Chemin(), KLocaleFr + Chaine("RS_EssaiTraduction", "Texte du module")));
  Ecrire("vide.dll", OctetsModule(Chemin(), ""));
  Ecrire("abime.dll",
         OctetsModule(Chemin(), Chaine("RS_EssaiTraduction", "Autre") + "<chaine cle=\"X\">"));
  Ecrire("pas-un-zip.dll", "MZ\x90");
  Configurer("Defaut=Tessaron_fr.dll");
  EXPECT_EQ(Charger(RS_EssaiTraduction), u"Texte du programme");

  ChargerLangueAuDemarrage();
  EXPECT_EQ(Charger(RS_EssaiTraduction), u"Texte du module");
  EXPECT_EQ(Charger(RS_FichierLngIncorrect), u"Fichier .lng incorrect");  // not in the module
  auto d = TSingletonDictionnaireTraductions::GetDictionnaire();
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->ModuleDeRessourcesCharge());
  EXPECT_EQ(d->TraductionParCle(u"rs_essaitraduction"), u"Texte du module");

  // Modules without translations, damaged or unreadable are refused: the
  // translations in use stay.
  for (const char* LMauvais : {"vide.dll", "abime.dll", "pas-un-zip.dll", "absent.dll"}) {
    EXPECT_FALSE(ChargerModuleDeRessources(Module(LMauvais), nullptr)) << LMauvais;
    EXPECT_EQ(Charger(RS_EssaiTraduction), u"Texte du module") << LMauvais;
    EXPECT_EQ(ModuleDeRessourcesAttache()->NomFichier(), Module("Tessaron_fr.dll"));
  }
  // A secondary thread reads the dictionary that exists.
  UString LTexte;
  std::thread([&] { LTexte = Charger(RS_EssaiTraduction); }).join();
  EXPECT_EQ(LTexte, u"Texte du module");

  TSingletonDictionnaireTraductions::Liberer();
  EXPECT_EQ(Charger(RS_EssaiTraduction), u"Texte du programme");
}

TEST_F(Langues, DemarrageSansModule) {
  // No dictionary is created off the main thread.
  IPtr<IDictionnaireTraductions> LAutre = nullptr;
  std::thread([&] { LAutre = TSingletonDictionnaireTraductions::GetDictionnaire(); }).join();
  EXPECT_FALSE(LAutre);

  const UString LMessage =
      u"Installation incorrecte : impossible de charger le module de ressources.";
  for (const char* LLng : {"", "Defaut=absent.dll\r\nCheminMiseAJour=https://maj.exemple/"}) {
    Configurer(LLng);
    try {
      ChargerLangueAuDemarrage();
      ADD_FAILURE() << LLng;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), LMessage);
    }
  }
  // A module that does not translate the locale of modules is not one.
  Ecrire("sans-locale.dll", OctetsModule(Chemin(), Chaine("RS_Autre", "x")));
  Configurer("Defaut=sans-locale.dll");
  EXPECT_THROW(ChargerLangueAuDemarrage(), Exception);
}

class MiseAJourLangue : public Langues {
 protected:
  void SetUp() override {
    Langues::SetUp();
    FAncien = OctetsModule(Chemin(), KLocaleFr + Chaine("RS_Version", "ancienne"));
    FNouveau = OctetsModule(Chemin(), KLocaleFr + Chaine("RS_Version", "nouvelle"));
    InstallerTelechargementLangue(&Serveur);
  }
  void Repondre(const std::string& AChemin, int32_t AStatut, const std::string& ACorps) {
    Serveur.Reponses[KDossier + AChemin] = {AStatut, ACorps};
  }
  bool MettreAJour(const std::string& ADossier = KDossier) {
    TModuleDeRessources m(Module("Tessaron_fr.dll"), nullptr);
    return m.MettreAJour(DepuisUtf8(ADossier));
  }
  static inline const std::string KDossier = "https://maj.exemple/langues/";
  TTelechargementEssai Serveur;
  std::string FAncien, FNouveau;
};

TEST_F(MiseAJourLangue, ReponsesDuServeur) {
  struct Cas {
    const char* Nom;
    int32_t StatutMd5;
    std::string Md5;
    int32_t StatutModule;
    std::string Module;
    bool Resultat;
    bool Remplace;
    bool ModuleDemande;
  };
  const std::string LNouveauMd5 = Md5(FNouveau);
  const Cas LCas[] = {
      {"digest local en minuscules", 200, Minuscules(Md5(FAncien)), 200, FNouveau, true, false,
       false},
      {"digest local suivi d'une fin de ligne", 200, Md5(FAncien) + "\r\n", 200, FNouveau, true,
       false, false},
      {"nouveau module", 200, LNouveauMd5, 200, FNouveau, true, true, true},
      {"module absent", 200, LNouveauMd5, 404, "", false, false, true},
      {"digest faux", 200, Md5("autre chose"), 200, FNouveau, false, false, true},
      {"module altéré", 200, LNouveauMd5, 200, FNouveau.substr(0, FNouveau.size() - 1) + "!", false,
       false, true},
      {"pas de digest", 404, "", 200, FNouveau, false, false, false},
      {"digest illisible", 200, "pas un digest", 200, FNouveau, false, false, false},
      {"module sans traductions", 200, Md5(OctetsModule(Chemin(), "")), 200,
       OctetsModule(Chemin(), ""), false, false, true},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Ecrire("Tessaron_fr.dll", FAncien);
    Serveur.Reponses.clear();
    Serveur.Demandes.clear();
    Repondre("Tessaron_fr.dll.md5", c.StatutMd5, c.Md5);
    Repondre("Tessaron_fr.dll", c.StatutModule, c.Module);
    EXPECT_EQ(MettreAJour(), c.Resultat);
    EXPECT_EQ(Lire("Tessaron_fr.dll"), c.Remplace ? FNouveau : FAncien);
    EXPECT_EQ(std::count(Serveur.Demandes.begin(), Serveur.Demandes.end(),
                         KDossier + "Tessaron_fr.dll") == 1,
              c.ModuleDemande);
  }
  // Without a local file the module is fetched and checked the same way.
  std::remove(Chemin("Tessaron_fr.dll").c_str());
  Serveur.Reponses.clear();
  Repondre("Tessaron_fr.dll.md5", 200, LNouveauMd5);
  Repondre("Tessaron_fr.dll", 200, FNouveau);
  EXPECT_TRUE(MettreAJour());
  EXPECT_EQ(Lire("Tessaron_fr.dll"), FNouveau);
}

TEST_F(MiseAJourLangue, AdressesAdmises) {
  struct Cas {
    const char* Dossier;
    bool Demande;
  };
  const Cas LCas[] = {
      {"https://maj.exemple/langues/", true},
      {"HTTPS://utilisateur:secret@maj.exemple/langues/", true},
      {"http://127.0.0.1:8080/langues/", true},
      {"http://localhost/langues/", true},
      {"http://[::1]:80/langues/", true},
      {"http://maj.exemple/langues/", false},
      {"http://127.0.0.1.exemple/langues/", false},
      {"http://localhost@maj.exemple/langues/", false},
      {"ftp://maj.exemple/langues/", false},
      {"langues/", false},
  };
  for (const auto& c : LCas) {
    Ecrire("Tessaron_fr.dll", FAncien);
    Serveur.Demandes.clear();
    EXPECT_FALSE(MettreAJour(c.Dossier)) << c.Dossier;  // nothing answers there
    EXPECT_EQ(!Serveur.Demandes.empty(), c.Demande) << c.Dossier;
  }
  InstallerTelechargementLangue(nullptr);
  Repondre("Tessaron_fr.dll.md5", 200, Md5(FNouveau));
  Repondre("Tessaron_fr.dll", 200, FNouveau);
  EXPECT_FALSE(MettreAJour());
  EXPECT_EQ(Lire("Tessaron_fr.dll"), FAncien);
}

TEST_F(MiseAJourLangue, RemplacementEntierOuRien) {
  Repondre("Tessaron_fr.dll.md5", 200, Md5(FNouveau));
  Repondre("Tessaron_fr.dll", 200, FNouveau);
  essai::TSystemeFichiersEssai fs(Chemin());
  essai::ParcourirPannes(
      fs, [&] { Ecrire("Tessaron_fr.dll", FAncien); },
      [&] { return essai::Reussit([&] { MettreAJour(); }); },
      [&](const essai::TPanne& p, bool ok) {
        SCOPED_TRACE(p.Texte());
        const std::string LContenu = Lire("Tessaron_fr.dll");
        if (p.Aucune() || (ok && !p.Coupure())) {
          EXPECT_EQ(LContenu, FNouveau);
        } else {
          EXPECT_TRUE(LContenu == FAncien || LContenu == FNouveau);
        }
        if (!p.Coupure()) {
          for (const auto& e : std::filesystem::directory_iterator(Chemin()))
            EXPECT_NE(e.path().extension(), ".tmp") << e.path();
        }
      });
}

TEST_F(MiseAJourLangue, ChargementApresMiseAJour) {
  Ecrire("Tessaron_fr.dll", FAncien);
  Repondre("Tessaron_fr.dll.md5", 200, Md5(FNouveau));
  Repondre("Tessaron_fr.dll", 200, FNouveau);
  Configurer("Defaut=Tessaron_fr.dll\r\nCheminMiseAJour=" + KDossier);
  ChargerLangueAuDemarrage();
  EXPECT_EQ(TSingletonDictionnaireTraductions::GetDictionnaire()->TraductionParCle(u"RS_Version"),
            u"nouvelle");

  // A server that fails: the module in place is used.
  class TPanneServeur : public ITelechargementLangue {
   public:
    int32_t Telecharger(const UString&, std::string&) override {
      throw EOSError(u"connexion refusée");
    }
  } LPanne;
  InstallerTelechargementLangue(&LPanne);
  EXPECT_TRUE(ChargerModuleDeRessources(Module("Tessaron_fr.dll"), nullptr));
  InstallerTelechargementLangue(nullptr);
}

}  // namespace langues_test
}  // namespace tessaron
