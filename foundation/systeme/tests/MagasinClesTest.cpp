// The key store against hostile hive files and folders: deep nesting, many
// siblings, special files in place of the hive or its lock, a folder that
// others can write.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "essais/DossierEssai.h"
#include "essais/JournalEssai.h"
#include "essais/SystemeFichiersEssai.h"
#include "essais/Textes.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/MagasinCles.h"
#include "foundation/systeme/Registre.h"

namespace tessaron {
namespace magasin_cles_test {

using essai::DossierEssai;
using essai::S;
using ::testing::HasSubstr;

constexpr const char* KRuche = "config/tessaron/HKEY_CURRENT_USER.xml";

// The message of the ERegistryException that AOperation raises, or "" when
// it raises none.
std::string MessageErreur(const std::function<void()>& AOperation) {
  try {
    AOperation();
  } catch (const ERegistryException& e) {
    return S(e.Message());
  }
  return {};
}

// A hive of ANiveaux keys "k" nested in one another, with a value in the deepest.
std::string RucheImbriquee(int ANiveaux) {
  std::string r = "<Registre>";
  for (int i = 0; i < ANiveaux; ++i) r += "<Cle Nom=\"k\">";
  r += "<Valeur Nom=\"fond\" Type=\"REG_DWORD\" Donnee=\"1\"/>";
  for (int i = 0; i < ANiveaux; ++i) r += "</Cle>";
  return r + "</Registre>";
}

UString CheminImbrique(int ANiveaux) {
  UString r;
  for (int i = 0; i < ANiveaux; ++i) r += i ? u"\\k" : u"k";
  return r;
}

class MagasinCles : public DossierEssai {
 protected:
  std::string Ruche() const { return Chemin(KRuche); }
};

TEST_F(MagasinCles, LesClesImbriqueesSontBorneesALaLectureCommeALaCreation) {
  // As deep as a key may be: read and written back.
  Ecrire(KRuche, RucheImbriquee(256));
  TValeurRegistre v;
  ASSERT_TRUE(TMagasinCles::LireValeur(HKEY_CURRENT_USER, CheminImbrique(256), u"fond", v));
  EXPECT_EQ(v.Entier, 1u);
  TMagasinCles::EcrireValeur(HKEY_CURRENT_USER, CheminImbrique(256), u"autre", v);
  ASSERT_TRUE(TMagasinCles::LireValeur(HKEY_CURRENT_USER, CheminImbrique(256), u"autre", v));
  // One level more cannot be created: the hive stays readable.
  EXPECT_THAT(MessageErreur([] { TMagasinCles::CreerCle(HKEY_CURRENT_USER, CheminImbrique(257)); }),
              HasSubstr("a 257 niveaux ; le registre en admet 256 au plus"));
  EXPECT_FALSE(TMagasinCles::CleExiste(HKEY_CURRENT_USER, CheminImbrique(257)));
  EXPECT_TRUE(TMagasinCles::CleExiste(HKEY_CURRENT_USER, CheminImbrique(256)));

  // Deeper files are refused whole and left as they are.
  for (int LNiveaux : {257, 30000}) {
    const std::string LContenu = RucheImbriquee(LNiveaux);
    Ecrire(KRuche, LContenu);
    EXPECT_THAT(MessageErreur([] { TMagasinCles::CleExiste(HKEY_CURRENT_USER, u"k"); }),
                HasSubstr("Le fichier de registre " + Ruche() + " est illisible"))
        << LNiveaux;
    EXPECT_THROW(TMagasinCles::EcrireValeur(HKEY_CURRENT_USER, u"k", u"n", {}), ERegistryException);
    TRegistre t(u"k");
    EXPECT_EQ(t.LireEntier(u"n", 7), 7);
    EXPECT_TRUE(t.EnErreur());
    EXPECT_EQ(Lire(KRuche), LContenu);
  }
}

TEST_F(MagasinCles, DesCentainesDeMilliersDeVoisinsSeRelisent) {
  constexpr int KNombre = 100000;
  std::string LTexte = "<Registre><Cle Nom=\"Voisins\">";
  for (int i = 0; i < KNombre; ++i)
    LTexte += "<Valeur Nom=\"v" + std::to_string(i) + "\" Type=\"REG_DWORD\" Donnee=\"" +
              std::to_string(i) + "\"/>";
  for (int i = 0; i < KNombre; ++i) LTexte += "<Cle Nom=\"c" + std::to_string(i) + "\"/>";
  Ecrire(KRuche, LTexte + "</Cle></Registre>");

  TValeurRegistre v;
  ASSERT_TRUE(TMagasinCles::LireValeur(HKEY_CURRENT_USER, u"Voisins", u"V99999", v));
  EXPECT_EQ(v.Entier, 99999u);
  EXPECT_TRUE(TMagasinCles::CleExiste(HKEY_CURRENT_USER, u"voisins\\C0"));
  EXPECT_TRUE(TMagasinCles::CleExiste(HKEY_CURRENT_USER, u"Voisins\\c99999"));
  EXPECT_FALSE(TMagasinCles::CleExiste(HKEY_CURRENT_USER, u"Voisins\\c100000"));
}

TEST_F(MagasinCles, LesRuchesAmbiguesSontRefuseesEtLaisseesIntactes) {
  struct TCas {
    const char* Contenu;
    const char* Raison;
  };
  const TCas LCas[] = {
      {"<Registre><Cle Nom=\"abc\"/><Cle Nom=\"x\"/><Cle Nom=\"ABC\"/></Registre>",
       "clé en double \"ABC\""},
      {"<Registre><Cle Nom=\"été\"/><Cle Nom=\"ÉTÉ\"/></Registre>", "clé en double \"ÉTÉ\""},
      // The first name in the file's order that repeats an earlier one.
      {"<Registre><Cle Nom=\"b\"/><Cle Nom=\"a\"/><Cle Nom=\"x\"/><Cle Nom=\"A\"/><Cle "
       "Nom=\"B\"/></Registre>",
       "clé en double \"A\""},
      // A second hive after the first would be lost at the next write.
      {"<Registre><Cle Nom=\"n\"/></Registre><Registre><Cle Nom=\"m\"/></Registre>",
       "plusieurs éléments racine"},
      {"<Registre><Valeur Nom=\"n\" Type=\"REG_SZ\" Donnee=\"\"/>"
       "<Valeur Nom=\"N\" Type=\"REG_SZ\" Donnee=\"\"/></Registre>",
       "valeur en double \"N\""},
      // A key and a value may share a name; the empty name is the default value.
      {"<Registre><Cle Nom=\"n\"/><Valeur Nom=\"N\" Type=\"REG_SZ\" Donnee=\"\"/>"
       "<Valeur Nom=\"\" Type=\"REG_SZ\" Donnee=\"\"/></Registre>",
       nullptr},
  };
  for (const TCas& c : LCas) {
    Ecrire(KRuche, c.Contenu);
    const std::string LMessage =
        MessageErreur([] { TMagasinCles::CleExiste(HKEY_CURRENT_USER, u"n"); });
    if (c.Raison) {
      EXPECT_THAT(LMessage, HasSubstr(c.Raison)) << c.Contenu;
      EXPECT_THROW(TMagasinCles::CreerCle(HKEY_CURRENT_USER, u"z"), ERegistryException);
      EXPECT_EQ(Lire(KRuche), c.Contenu);
    } else {
      EXPECT_EQ(LMessage, "") << c.Contenu;
    }
  }
}

// Runs AEnfant in a child process killed after a few seconds; its result is
// the child's exit code, -1 when it was killed.
template <class F>
int DansUnProcessusBorne(F AEnfant) {
  pid_t p = ::fork();
  if (p == 0) {
    ::alarm(10);
    int r = 99;
    try {
      r = AEnfant();
    } catch (...) {
    }
    ::_exit(r);
  }
  int LEtat = 0;
  ::waitpid(p, &LEtat, 0);
  return WIFEXITED(LEtat) ? WEXITSTATUS(LEtat) : -1;
}

TEST_F(MagasinCles, UnFichierSpecialALaPlaceDeLaRucheOuDuVerrouEstRefuse) {
  struct TCas {
    const char* Nom;
    const char* Fichier;  // replaced by a FIFO, or a folder for "dossier"
    bool Ecriture;
    bool Dossier = false;
  };
  const TCas LCas[] = {
      {"ruche lue", KRuche, false},
      {"ruche écrite", KRuche, true},
      {"verrou", "config/tessaron/HKEY_CURRENT_USER.xml.verrou", true},
      {"ruche dossier", KRuche, false, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    ASSERT_EQ(::system(("rm -rf " + Chemin("config")).c_str()), 0);
    Ecrire("config/tessaron/x", "");
    if (c.Dossier)
      ASSERT_EQ(::mkdir(Chemin(c.Fichier).c_str(), 0700), 0);
    else
      ASSERT_EQ(::mkfifo(Chemin(c.Fichier).c_str(), 0600), 0);
    const std::string LAttendu = Chemin(c.Fichier) + " n'est pas un fichier ordinaire";
    const bool LEcriture = c.Ecriture;
    // 0: refused with the message; 1: another message; 2: no error.
    int LCode = DansUnProcessusBorne([&] {
      std::string m = MessageErreur([&] {
        if (LEcriture)
          TMagasinCles::CreerCle(HKEY_CURRENT_USER, u"A");
        else
          TMagasinCles::CleExiste(HKEY_CURRENT_USER, u"A");
      });
      if (m.empty()) return 2;
      if (m.find(LAttendu) == std::string::npos || m.find(Ruche()) == std::string::npos) {
        std::fprintf(stderr, "%s\n", m.c_str());
        return 1;
      }
      return 0;
    });
    EXPECT_EQ(LCode, 0);
    struct stat e;
    ASSERT_EQ(::lstat(Chemin(c.Fichier).c_str(), &e), 0);
    EXPECT_EQ(c.Dossier ? S_ISDIR(e.st_mode) : S_ISFIFO(e.st_mode), true);
  }
}

// The real file system, but the key store's folder seems to belong to
// another user, or its mode cannot be changed.
class TSystemeDossierEtranger : public TSystemeFichiersPosix {
 public:
  bool Etranger = false;
  bool ModeRefuse = false;
  int EtatOuvert(int ADescripteur, struct stat* AEtat) override {
    int r = TSystemeFichiersPosix::EtatOuvert(ADescripteur, AEtat);
    if (r == 0 && Etranger && S_ISDIR(AEtat->st_mode)) AEtat->st_uid = ::geteuid() + 1;
    return r;
  }
  int ChangerModeOuvert(int ADescripteur, mode_t AMode) override {
    if (ModeRefuse) {
      errno = EPERM;
      return -1;
    }
    return TSystemeFichiersPosix::ChangerModeOuvert(ADescripteur, AMode);
  }
};

class MagasinClesDossier : public MagasinCles {
 protected:
  void SetUp() override {
    MagasinCles::SetUp();
    FJournal = Nouveau<essai::TJournalEssai>();
    FInscription.Ajouter(IAdminJournalEvenement::IID,
                         IPtr<IInterface>(static_cast<IAdminJournalEvenement*>(FJournal.get())));
  }
  mode_t Mode(const std::string& ANom) const {
    struct stat e;
    return ::stat(Chemin(ANom).c_str(), &e) == 0 ? e.st_mode & 07777 : 0;
  }
  IPtr<essai::TJournalEssai> FJournal;
  TInscriptionExtensions FInscription;
};

TEST_F(MagasinClesDossier, UnDossierQueDAutresPeuventModifierEstProtegeAvantDEcrire) {
  struct TCas {
    mode_t Mode;
    mode_t Apres;
    bool Journalise;
  };
  const TCas LCas[] = {
      {0777, 0700, true}, {0770, 0700, true}, {01733, 0700, true}, {0755, 0755, false}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Mode);
    FJournal->Evenements.clear();
    ASSERT_EQ(::system(("rm -rf " + Chemin("config")).c_str()), 0);
    Ecrire("config/tessaron/x", "");
    ASSERT_EQ(::chmod(Chemin("config/tessaron").c_str(), c.Mode), 0);
    TValeurRegistre v;
    v.Chaine = u"valeur";
    TMagasinCles::EcrireValeur(HKEY_CURRENT_USER, u"A", u"n", v);
    EXPECT_EQ(Mode("config/tessaron"), c.Apres);
    if (c.Journalise) {
      ASSERT_EQ(FJournal->Evenements.size(), 1u);
      EXPECT_THAT(S(FJournal->Evenements[0]), HasSubstr("Le dossier " + Chemin("config/tessaron")));
    } else {
      EXPECT_TRUE(FJournal->Evenements.empty());
    }
    ASSERT_TRUE(TMagasinCles::LireValeur(HKEY_CURRENT_USER, u"A", u"n", v));
    EXPECT_EQ(v.Chaine, u"valeur");
  }
}

TEST_F(MagasinClesDossier, UnDossierQuOnNePeutProtegerEstRefuse) {
  Ecrire(KRuche, "<Registre><Cle Nom=\"A\"/></Registre>");
  ASSERT_EQ(::chmod(Chemin("config/tessaron").c_str(), 0777), 0);
  for (bool LEtranger : {true, false}) {
    SCOPED_TRACE(LEtranger);
    TSystemeDossierEtranger LSysteme;
    LSysteme.Etranger = LEtranger;
    LSysteme.ModeRefuse = !LEtranger;
    TSubstitutionSystemeFichiers LSubstitution(LSysteme);
    EXPECT_THAT(MessageErreur([] { TMagasinCles::CreerCle(HKEY_CURRENT_USER, u"B"); }),
                HasSubstr("Le dossier " + Chemin("config/tessaron")));
    EXPECT_EQ(Mode("config/tessaron"), 0777u);
    EXPECT_EQ(Lire(KRuche), "<Registre><Cle Nom=\"A\"/></Registre>");
    EXPECT_FALSE(Existe(std::string(KRuche) + ".verrou"));
    // Reading stays possible.
    EXPECT_TRUE(TMagasinCles::CleExiste(HKEY_CURRENT_USER, u"A"));
  }
}

// A write of the hive with each of its calls failing in turn, then with the
// power cut after each: the file is the old one or the new one, whole, and a
// write that did not complete is reported.
TEST_F(MagasinCles, UneEcritureInterrompueLaisseLAncienneRucheOuLaNouvelle) {
  const std::string LAncienne =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Registre>\n\t<Cle Nom=\"A\">\n"
      "\t\t<Valeur Nom=\"n\" Type=\"REG_SZ\" Donnee=\"ancienne\" />\n\t</Cle>\n</Registre>\n";
  std::string LNouvelle;
  uint64_t LRenommage = 0;  // the rename's call in the run without fault
  essai::TSystemeFichiersEssai LSysteme(Chemin());
  essai::ParcourirPannes(
      LSysteme, [&] { Ecrire(KRuche, LAncienne); },
      [&] {
        return essai::Reussit([] {
          TValeurRegistre v;
          v.Chaine = u"la nouvelle valeur";
          TMagasinCles::EcrireValeur(HKEY_CURRENT_USER, u"A", u"n", v);
        });
      },
      [&](const essai::TPanne& p, bool AReussi) {
        const std::string LContenu = Lire(KRuche);
        if (p.Aucune()) {
          ASSERT_TRUE(AReussi);
          EXPECT_THAT(LContenu, HasSubstr("Donnee=\"la nouvelle valeur\""));
          LNouvelle = LContenu;
          struct stat e;
          ASSERT_EQ(::stat(Ruche().c_str(), &e), 0);
          EXPECT_EQ(e.st_mode & 07777, 0600u);
          const std::vector<std::string> LJournal = LSysteme.Journal();
          for (size_t i = 0; i < LJournal.size(); ++i)
            if (LJournal[i].starts_with("rename(")) LRenommage = i + 1;
          ASSERT_NE(LRenommage, 0u);
          return;
        }
        EXPECT_THAT(LContenu, ::testing::AnyOf(LAncienne, LNouvelle));
        if (p.Echec()) {
          // Only a failed look-up that is done again, or the close of a
          // descriptor that was only read or locked, leaves the write whole.
          const std::string& d = p.Description;
          const bool LSansEffet =
              d.starts_with("stat(") ||
              (d.starts_with("close(") &&
               (d.ends_with(".xml)") || d.ends_with(".verrou)") || d.ends_with("/tessaron)")));
          if (AReussi) {
            EXPECT_TRUE(LSansEffet) << "success reported";
            EXPECT_EQ(LContenu, LNouvelle);
          } else if (p.Appel < LRenommage) {
            EXPECT_EQ(LContenu, LAncienne);
          }
          // No temporary file is left beside the hive.
          std::vector<std::string> LNoms;
          for (const auto& x : std::filesystem::directory_iterator(Chemin("config/tessaron")))
            LNoms.push_back(x.path().filename().string());
          EXPECT_THAT(LNoms, ::testing::IsSubsetOf(
                                 {"HKEY_CURRENT_USER.xml", "HKEY_CURRENT_USER.xml.verrou"}));
        }
        if (p.Coupure() && LContenu == LNouvelle) {
          struct stat e;
          ASSERT_EQ(::stat(Ruche().c_str(), &e), 0);
          EXPECT_EQ(e.st_mode & 07777, 0600u);
        }
        // What the file holds is what the key store reads.
        TValeurRegistre v;
        ASSERT_TRUE(TMagasinCles::LireValeur(HKEY_CURRENT_USER, u"A", u"n", v));
        EXPECT_EQ(v.Chaine, LContenu == LNouvelle ? u"la nouvelle valeur" : u"ancienne");
      });
}

}  // namespace magasin_cles_test
}  // namespace tessaron
