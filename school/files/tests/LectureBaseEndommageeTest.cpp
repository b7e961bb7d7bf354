// A school base file damaged in one place and opened as the server opens
// its base (the whole read from its file): the failure names the file, the
// part being read (header, parameters, table, data sections, command, end
// of file)
// and the offset where reading stopped, with the cause; the exception keeps
// its class and the message the system gives it first; and the file, like
// everything beside it, is left exactly as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "database/LectureEcritureCommandesModifications.h"
#include "database/Parametres.h"
#include "database/ParametresBaseNet.h"
#include "school/base/EntetesBaseSco.h"
#include "school/files/tests/FichierBaseScoEssai.h"

namespace tessaron {
namespace lecture_base_endommagee {

using fichier_base_sco::TCote;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Where a section of the file lies: its "DATA" tag, its count and content.
struct TSection {
  size_t Etiquette = 0;
  size_t Taille = 0;   // the 32-bit count of the content
  size_t Contenu = 0;  // first byte of the content
  size_t Fin = 0;      // first byte after the content
};

uint32_t Mot32(const std::string& s, size_t p) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | uint8_t(s[p + static_cast<size_t>(i)]);
  return v;
}

void EcrireMot32(std::string& s, size_t p, uint32_t v) {
  for (int i = 0; i < 4; ++i) s[p + static_cast<size_t>(i)] = static_cast<char>(v >> (8 * i));
}

// The data section of stored name ANom in the file s (the tests' data are
// of class TNetDonneeEssai).
TSection Section(const std::string& s, const std::string& ANom) {
  auto Chaine = [](const std::string& t) {
    std::string r(4, '\0');
    EcrireMot32(r, 0, static_cast<uint32_t>(t.size()));
    return r + t;
  };
  const std::string LDebut = Chaine("DATA") + Chaine(ANom) + Chaine("TNetDonneeEssai");
  TSection r;
  r.Etiquette = s.find(LDebut);
  EXPECT_NE(r.Etiquette, std::string::npos) << ANom;
  if (r.Etiquette == std::string::npos) return {};
  r.Taille = r.Etiquette + LDebut.size();
  r.Contenu = r.Taille + 4;
  r.Fin = r.Contenu + Mot32(s, r.Taille);
  return r;
}

// The header: signature, versions, product, four version numbers, then the
// 48-byte base header; "PARAM" and its count follow.
constexpr size_t KFinNumerosVersion = 28;
constexpr size_t KTailleParametres = 76 + 9;

class LectureBaseEndommagee : public fichier_base_sco::FichierBaseScoEssai {
 protected:
  void SetUp() override {
    FichierBaseScoEssai::SetUp();
    TCote w({u"T1", u"T2"});
    w.Base->Table(u"T1")->FArticles = {{1, u"un"}, {2, u"deux"}};
    w.Base->Table(u"T2")->FArticles = {{7, u"sept"}};
    Ecrire(w);
    // One parameter change appended as a command.
    auto c = Nouveau<TCommandeModificationParametreBase>(
        w.Base->Donnee, u"CTCT", _TParametresContact::NoIndicatifTelephonique,
        TypeTableauParametres{CreerParametreString(u"+33", u"AIndicatifTelephonique")});
    TypeCommandeSerialisee LCommande;
    w.Base->GetLectureEcritureCommandes()->SerialiserCommande(c.get(), LCommande);
    IPtr<IErreur> e;
    w.Conteneur()->EcrireCommandes({LCommande}, e);
    ASSERT_FALSE(e);
    w.Conteneur()->Fermer();
    FIntact = Lire("base.kiv");
  }

  // Every file below the test folder with its bytes.
  std::map<std::string, std::string> Contenus() const {
    std::map<std::string, std::string> r;
    for (const auto& f : std::filesystem::recursive_directory_iterator(Chemin()))
      if (f.is_regular_file())
        r[f.path().string()] = Lire(f.path().lexically_relative(Chemin()).string());
    return r;
  }

  std::string FIntact;
};

struct TExceptionLue {
  std::string Classe;
  std::string Message;
};

// Opens base.kiv as the server does; the exception that the open raised.
TExceptionLue Ouvrir(const UString& AChemin) {
  TCote r({u"T1", u"T2"});
  IPtr<IErreur> e;
  try {
    r.Base->LireBaseDepuisFichiers(AChemin, {}, e, nullptr, nullptr, {}, nullptr);
  } catch (const Exception& x) {
    return {VersUtf8(UString(x.NomClasse())), VersUtf8(x.Message())};
  }
  ADD_FAILURE() << "the damaged base was read";
  return {};
}

TEST_F(LectureBaseEndommagee, LEchecNommeOuLaLectureSArreteEtLeFichierResteIntact) {
  const TSection T1 = Section(FIntact, "T1"), T2 = Section(FIntact, "T2");
  ASSERT_EQ(T1.Fin, T2.Etiquette);
  // The command: "CMD", its count, its content.
  const size_t LCommande = T2.Fin + 7;
  ASSERT_EQ(FIntact.substr(T2.Fin, 7), std::string("\x03\0\0\0CMD", 7));
  ASSERT_EQ(LCommande + 4 + Mot32(FIntact, LCommande), FIntact.size());
  const std::string KIllisible = "Lecture de ce fichier de données impossible !";
  const std::string KInvalide = "Fichier invalide";

  struct Cas {
    const char* Nom;
    std::function<void(std::string&)> Endommager;
    const char* Classe;
    std::string Debut;  // the message the system gives first
    std::string Lieu;   // the place, the offset and the cause
  };
  const Cas LCas[] = {
      {"wrong signature", [](std::string& s) { s[0] = 'X', s[1] = 'Y'; }, "EExceptionNet",
       KInvalide, "en-tête, octet 0 : signature 0x5958 inconnue"},
      {"cut in the header", [](std::string& s) { s.resize(40); }, "EExceptionNet", KInvalide,
       "en-tête, octet " + std::to_string(KFinNumerosVersion) +
           " : Erreur lecture Entete FEnteteNetBase"},
      {"parameters' count beyond the file",
       [](std::string& s) { EcrireMot32(s, KTailleParametres, 0x7FFFFF00); },
       "EExceptionAbandonLecture", KIllisible,
       "paramètres, octet " + std::to_string(KTailleParametres + 4) +
           " : Erreur lecture Entete taille lue et écrites"},
      {"table's count beyond the file",
       [&](std::string& s) { EcrireMot32(s, T2.Taille, 0x7FFFFF00); }, "EExceptionAbandonLecture",
       KIllisible,
       "table T2, octet " + std::to_string(T2.Contenu) +
           " : Différence de taille écrite et lue de la netdonnee T2"},
      {"cut in the middle of a table", [&](std::string& s) { s.resize(T1.Contenu + 3); },
       "EExceptionAbandonLecture", KIllisible,
       "table T1, octet " + std::to_string(T1.Contenu) +
           " : Différence de taille écrite et lue de la netdonnee T1"},
      // Its first field, the article count, says 3: the table reads on to
      // its section's end.
      {"table's content asks for more than its section",
       [&](std::string& s) { EcrireMot32(s, T1.Contenu, 3); }, "EExceptionAbandonLecture",
       KIllisible,
       "table T1, octet " + std::to_string(T1.Fin) +
           " : Différence de taille écrite et lue de la netdonnee T1"},
      {"cut after a table", [&](std::string& s) { s.resize(T2.Etiquette); },
       "EExceptionAbandonLecture", KIllisible,
       "section de données n° 3, octet " + std::to_string(T2.Etiquette) +
           " : Nombre de tables lues inférieur au nombre de tables écrites"},
      {"command's count beyond the file",
       [&](std::string& s) { EcrireMot32(s, LCommande, 0x7FFFFF00); }, "EExceptionAbandonLecture",
       KIllisible,
       "commande n° 1, octet " + std::to_string(LCommande + 4) +
           " : LireCommande base : Erreur chargement"},
      {"bytes after the last section", [](std::string& s) { s += std::string("\x01\0\0\0Z", 5); },
       "EExceptionAbandonLecture", KIllisible,
       "fin du fichier, octet " + std::to_string(FIntact.size()) +
           " : Fichier incorrect : 5 octets inconnus après la dernière section"},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    std::string LEndommage = FIntact;
    c.Endommager(LEndommage);
    Ecrire("base.kiv", LEndommage);
    const auto LAvant = Contenus();

    const TExceptionLue x = Ouvrir(CheminU("base.kiv"));
    EXPECT_EQ(x.Classe, c.Classe);
    EXPECT_THAT(x.Message, StartsWith(c.Debut));
    EXPECT_THAT(x.Message, HasSubstr(Chemin("base.kiv") + " : " + c.Lieu +
                                     ") Le fichier n'a pas été modifié."));

    // Nothing repaired, renamed, rewritten or added beside it.
    EXPECT_EQ(Lire("base.kiv"), LEndommage);
    EXPECT_EQ(Contenus(), LAvant);
  }
}

// The intact file opens: the damage above is what fails each read.
TEST_F(LectureBaseEndommagee, LeFichierIntactSOuvre) {
  TCote r({u"T1", u"T2"});
  IPtr<IErreur> e;
  r.Base->LireBaseDepuisFichiers(CheminU("base.kiv"), {}, e, nullptr, nullptr, {}, nullptr);
  EXPECT_TRUE(r.Base->EstChargee()) << essai::MessagesResultat(e);
  EXPECT_EQ(r.Base->Table(u"T2")->FArticles,
            (std::vector<std::pair<int32_t, UString>>{{7, u"sept"}}));
}

}  // namespace lecture_base_endommagee
}  // namespace tessaron
