// The application information of the timetable product (names, year labels,
// neighbouring versions, labels, folders and their overrides) and the
// managed service's naming of a server instance.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include "essais/DossierEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/MagasinCles.h"
#include "service/application/ContexteExecution.h"
#include "service/application/InformationApplicationTessaron.h"
#include "service/application/InstancesService.h"
#include "service/application/ParametresServicesNT.h"

namespace tessaron {
namespace {

IPtr<TInformationApplicationKIV> ServeurKIV() {
  return Nouveau<TInformationApplicationKIV>(PCV_KIV, TypeVersion{}, KGenreServeur);
}

TEST(InformationApplicationKIV, IdentiteDuServeur) {
  auto i = ServeurKIV();
  EXPECT_EQ(i->GetVersion(), (TypeVersion{24, 0, 5, 17}));
  EXPECT_EQ(i->GetGenreApplication(), 2);
  EXPECT_EQ(i->GetIdentifiantGenre(), u"SERVEUR");
  EXPECT_EQ(i->GetNomProduit(), u"KIV");
  EXPECT_EQ(i->GetNomApplication(), u"Serveur KIV");
  EXPECT_EQ(i->GetAnnee(), u"2013");
  EXPECT_EQ(i->GetNomProduitAnnee(), u"KIV 2013");
  EXPECT_EQ(i->GetNomProduitRapport(), u"KIV");
  EXPECT_EQ(i->GetCodePays(), u"fr");
  EXPECT_EQ(i->GetProduit(), PCV_KIV);
  // With a count of 4, major 24 becomes the year and the other parts, 0.5.17, follow the dash. A
  // count of 1 leaves only the year, and 0 drops the version altogether.
  EXPECT_EQ(i->GetLibelleVersionApplication(4, nullptr, 0), u"KIV 2013 - 0.5.17");
  EXPECT_EQ(i->GetLibelleVersionApplication(4, nullptr, KLibelleAvecNomApplication),
            u"Serveur KIV 2013 - 0.5.17");
  // The space before the year stays when the name is dropped.
  EXPECT_EQ(i->GetLibelleVersionApplication(1, nullptr, KLibelleSansNom), u" 2013");
  EXPECT_EQ(i->GetLibelleVersionApplication(0, nullptr, 0), u"KIV");
  // A version given keeps its numbers.
  EXPECT_EQ(
      Nouveau<TInformationApplicationKIV>(PCV_KIV, TypeVersion{23, 1}, 0)->GetNomProduitAnnee(),
      u"KIV 23");
}

TEST(InformationApplicationKIV, NomsDesGenresEtDesProduits) {
  struct Cas {
    TypeProduitCorvalis Produit;
    int32_t Genre;
    const char16_t* Nom;
  };
  // The name depends on the pair of product and kind: 4 and 12 have names under PCV_MALVERO but
  // give an empty text under PCV_KIV. Kind 13 gives the bare product name.
  for (const Cas& c : std::initializer_list<Cas>{
           {PCV_KIV, 0, u"KIV Monoposte"},
           {PCV_KIV, 1, u"Client KIV"},
           {PCV_KIV, 3, u"Relais KIV"},
           {PCV_KIV, 7, u"Administration Serveur KIV"},
           {PCV_KIV, 8, u"Administration Relais KIV"},
           {PCV_KIV, 13, u"KIV"},
           {PCV_KIV, 4, u""},
           {PCV_KIV, 12, u""},
           {PCV_MALVERO, 4, u"MALVERO.net"},
           {PCV_MALVERO, 9, u"Administration MALVERO.net"},
           {PCV_MALVERO, 12, u"Tulvanex"},
           {PCV_NEBRIX, 2, u""},
       })
    EXPECT_EQ(NomApplicationProduit(c.Produit, c.Genre), c.Nom) << c.Produit << " " << c.Genre;
  EXPECT_EQ(NomCourtProduit(PCV_MALVERO, 12), u"Tulvanex");
  // The kind is the index into the table, so the order of its entries matters.
  for (size_t g = 0; g < KIdentifiantsGenres.size(); ++g)
    EXPECT_EQ(Nouveau<TInformationApplicationKIV>(PCV_KIV, TypeVersion{}, int32_t(g))
                  ->GetIdentifiantGenre(),
              KIdentifiantsGenres[g]);
  // The loop compares the table with itself and would still pass if two entries were swapped;
  // these two literals pin positions. Such identifiers also serve as folder names in the paths
  // checked below.
  EXPECT_EQ(KIdentifiantsGenres[7], u"ADMINSERVEUR");
  EXPECT_EQ(KIdentifiantsGenres[13], u"INDEFINI");
}

TEST(InformationApplicationKIV, LibellesDesAnnees) {
  struct Cas {
    TypeProduitCorvalis Produit;
    int32_t Majeure;
    const char16_t* Annee;
  };
  // A major without a year for its product comes back as its own number: 23 gives "23" for PCV_KIV
  // but "2012" for PCV_MALVERO.
  for (const Cas& c : std::initializer_list<Cas>{
           {PCV_KIV, 0, u"1994"},      {PCV_KIV, 16, u"2010"},     {PCV_KIV, 17, u"17"},
           {PCV_KIV, 20, u"2011"},     {PCV_KIV, 21, u"21"},       {PCV_KIV, 22, u"2012"},
           {PCV_KIV, 23, u"23"},       {PCV_KIV, 24, u"2013"},     {PCV_KIV, 26, u"2015"},
           {PCV_KIV, 27, u"27"},       {PCV_MALVERO, 12, u"2010"}, {PCV_MALVERO, 13, u"13"},
           {PCV_MALVERO, 20, u"20"},   {PCV_MALVERO, 21, u"2011"}, {PCV_MALVERO, 22, u"22"},
           {PCV_MALVERO, 23, u"2012"}, {PCV_NEBRIX, 16, u"16"},    {PCV_NEBRIX, 21, u"2011"},
           {PCV_NEBRIX, 23, u"2012"},  {PCV_NEBRIX, 25, u"2014"},  {PCV_QT, 24, u"24"},
       })
    EXPECT_EQ(AnneeVersionProduit(c.Produit, c.Majeure), c.Annee) << c.Produit << " " << c.Majeure;
}

TEST(InformationApplicationKIV, VersionsVoisines) {
  auto i = ServeurKIV();
  struct Cas {
    TypeProduitCorvalis Produit;
    int32_t Majeure, Decalage, Attendu;
  };
  // For PCV_KIV and PCV_MALVERO the offset counts steps in the product's own list of versions, not
  // majors: PCV_KIV 24 with -1 gives 22, and 22 with -2 passes 20 to reach 16. Without a neighbour
  // the major is returned unchanged, as for 18 or 30 with +1. PCV_NEBRIX uses plain arithmetic
  // with a floor of 1: 3 + 4 gives 7, 3 - 5 gives 1.
  for (const Cas& c : std::initializer_list<Cas>{
           {PCV_KIV, 24, -1, 22},
           {PCV_KIV, 30, 1, 30},
           {PCV_KIV, 18, 1, 18},
           {PCV_KIV, 16, 1, 20},
           {PCV_KIV, 22, -2, 16},
           {PCV_KIV, 1, -1, 1},
           {PCV_KIV, 24, 0, 24},
           {PCV_MALVERO, 24, -1, 23},
           {PCV_MALVERO, 21, -1, 12},
           {PCV_MALVERO, 22, 1, 22},
           {PCV_NEBRIX, 3, -5, 1},
           {PCV_NEBRIX, 3, 4, 7},
       })
    EXPECT_EQ(i->GetVersionVoisine(c.Produit, c.Majeure, c.Decalage), c.Attendu)
        << c.Produit << " " << c.Majeure << " " << c.Decalage;
}

TEST(InformationApplicationKIV, LibellesDAutresApplications) {
  auto i = ServeurKIV();
  // The second argument is the number of version parts shown, the third the kind, which appears
  // only with KLibelleAvecNomApplication. Major 8 has no year here and stays 8.2, while 9 becomes
  // 2007.
  EXPECT_EQ(i->GetLibelleVersionAutre(TypeVersion{8, 2}, 2, 1, PCV_MALVERO, 0), u"MALVERO 8.2");
  EXPECT_EQ(
      i->GetLibelleVersionAutre(TypeVersion{9, 2}, 2, 1, PCV_MALVERO, KLibelleAvecNomApplication),
      u"Client MALVERO 2007 - 2");
  // The product of a NEBRIX version comes from the version.
  EXPECT_EQ(i->GetLibelleVersionAutre(TypeVersion{22, 0, 1}, 3, 1, PCV_NEBRIX, 0),
            u"KIV 2012 - 0.1");
  // Majors 22 and 23 share the year 2012 but belong to different products, so the year alone does
  // not tell them apart.
  EXPECT_EQ(i->GetLibelleVersionAutre(TypeVersion{23, 0, 1}, 3, 1, PCV_NEBRIX, 0),
            u"MALVERO 2012 - 0.1");
  EXPECT_EQ(
      i->GetLibelleVersionAutre(TypeVersion{25, 0}, 2, 7, PCV_NEBRIX, KLibelleAvecNomApplication),
      u"Administration Serveur KIV 2014 - 0");
}

class InformationApplicationDossiers : public essai::DossierEssai {};

TEST_F(InformationApplicationDossiers, DossierDeDonneesDuServeur) {
  auto i = ServeurKIV();
  // Only major and minor enter the folder name, with the year; the parts 5 and 17 do not.
  const std::string LVersion = Chemin("donnees") + "/Corvalis/KIV/SERVEUR/VERSION 24-0 (2013)/FR/";
  IPtr<IContexteExecution> LContexte;
  // The context is built from the information object, and its folder is then given back to that
  // object; this is how GetRepertoireDonnees comes to answer the folder of one instance.
  CreerContexteExecutionServeur(*i, u"Lycee-1", LContexte);
  i->SetRepertoireDonnees(LContexte->GetRepertoire());
  EXPECT_EQ(i->GetRepertoireDonnees(), DepuisUtf8(LVersion + "Serveurs/Lycee-1/"));
  EXPECT_TRUE(std::filesystem::is_directory(LVersion + "Serveurs/Lycee-1"));
  struct stat s {};
  ASSERT_EQ(::stat((Chemin("donnees") + "/Corvalis").c_str(), &s), 0);
  // The mask keeps the three permission bits of others: 0770 passes, while 0775 would leave 5 and
  // fail.
  EXPECT_EQ(s.st_mode & 0007, 0u) << "common folders are closed to others";

  // The depths and the options, not created.
  EXPECT_EQ(i->GetRepertoire(0, 1, u"", 0), DepuisUtf8(Chemin("donnees") + "/Corvalis/KIV/"));
  EXPECT_EQ(i->GetRepertoire(0, 2, u"x", 0),
            DepuisUtf8(Chemin("donnees") + "/Corvalis/KIV/SERVEUR/x/"));
  // Depth 1 stops at the product, 2 adds the kind, and 3 adds a version level, here the
  // all-versions folder. The country comes last and needs its option.
  EXPECT_EQ(i->GetRepertoire(0, 3, u"", KOptionRepertoirePays),
            DepuisUtf8(Chemin("donnees") + "/Corvalis/KIV/SERVEUR/TOUTES VERSIONS/FR/"));
  EXPECT_EQ(i->GetRepertoirePour(u"ADMINSERVEUR", 0, u"", 0, 2),
            DepuisUtf8(Chemin("donnees") + "/Corvalis/KIV/ADMINSERVEUR/"));
  {
    // A new object is built under the changed variable, so the result does not depend on what i
    // has read before.
    essai::TVariableEnvironnement LUtilisateur("XDG_DATA_HOME", Chemin("utilisateur"));
    EXPECT_EQ(ServeurKIV()->GetRepertoire(1, 2, u"", 0),
              DepuisUtf8(Chemin("utilisateur") + "/Corvalis/KIV/SERVEUR/"));
  }
  EXPECT_FALSE(Existe("donnees/Corvalis/KIV/SERVEUR/TOUTES VERSIONS"));

  // The server name of a context in a label.
  EXPECT_EQ(i->GetLibelleVersionApplication(2, LContexte.get(), KLibelleAvecNomServeur),
            u"KIV Lycee-1 2013 - 0");
  // With a null context the label finds the server name through the registered extension instead.
  TInscriptionExtensions LInscription(IContexteExecution::IID, LContexte);
  EXPECT_EQ(i->GetLibelleVersionApplication(1, nullptr, KLibelleAvecNomServeur),
            u"KIV Lycee-1 2013");
}

TEST_F(InformationApplicationDossiers, LaSurchargeDeplaceLesDossiersCommuns) {
  const UString LAutre = CheminU("ailleurs");
  // The values go to a key store inside the test's donnees folder, the file overwritten further
  // down, and are written before the object that must take them into account.
  TMagasinCles::EcrireValeur(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Corvalis\\SurchargeRepertoiresWindows",
                             u"CSIDL_COMMON_APPDATA", {rdString, LAutre, 0});
  TMagasinCles::EcrireValeur(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Corvalis\\SurchargeRepertoiresWindows",
                             u"CSIDL_APPDATA", {rdString, u"relatif/../x", 0});
  auto i = ServeurKIV();
  // The override replaces the root only; everything from Corvalis on is unchanged. The call also
  // creates the folder, which the next check relies on.
  EXPECT_EQ(RepertoireServeurs(*i), LAutre + u"/Corvalis/KIV/SERVEUR/VERSION 24-0 (2013)/FR/");
  EXPECT_TRUE(Existe("ailleurs/Corvalis/KIV/SERVEUR/VERSION 24-0 (2013)/FR"));
  // A relative override is ignored.
  EXPECT_EQ(i->RepertoireDonneesUtilisateur().find(u"relatif"), UString::npos);

  // A key store that cannot be read leaves the system's folders.
  Ecrire("donnees/HKEY_LOCAL_MACHINE.xml", "pas du XML");
  EXPECT_EQ(ServeurKIV()->RepertoireDonneesCommunes(), CheminU("donnees"));
}

TEST_F(InformationApplicationDossiers, DossierImpossibleACreer) {
  // A plain file where a directory has to go blocks creation even for root, which removed
  // permissions would not do.
  Ecrire("donnees/Corvalis", "un fichier");
  EXPECT_THROW(RepertoireServeurs(*ServeurKIV()), EOSError);
}

// Nine characters hold the eight digits of the largest 32-bit value and the final zero. No leading
// zeros are written, so 0x0A048131 gives A048131 and 0 gives 0.
UString Hexa(uint32_t ACrc) {
  char t[9];
  std::snprintf(t, sizeof t, "%X", ACrc);
  return DepuisUtf8(t);
}

// The managed service of a server instance.
TEST(ServiceDInstanceKiV, NomsDuServiceSelonLeNomDuServeur) {
  IPtr<IInformationApplication> i = ServeurKIV();
  struct Cas {
    const char16_t* Nom;
    const char16_t* Debut;
    const char16_t* Titre;
  };
  // The suffix depends on the data root of the running test, so it is computed, while the rest of
  // each name is literal.
  const UString LFin = u"-" + Hexa(CrcRacineDonneesService()) + u"Service";
  // The name is Tessaron, the digits of version 24.0, then the checksum of the server name. An
  // empty name has checksum 0, hence 240 followed by 0 in Tessaron2400.
  for (const Cas& c : std::initializer_list<Cas>{
           {u"", u"Tessaron2400", u"KIV Serveur240  (0)"},
           {u"Lycée", u"Tessaron240A048131", u"KIV Serveur240  (A048131)"},
           {u"A", u"Tessaron240E9627E44", u"KIV Serveur240  (E9627E44)"},
       }) {
    IPtr<IParametresServicesNT> p = CreerParametresServiceNTKiV(i, c.Nom, u"/d/");
    EXPECT_EQ(p->GetNomService(), c.Debut + LFin);
    EXPECT_EQ(p->GetIdentifiant(), c.Debut + LFin);
    // The accent of Lycée never reaches the identifier, since only the checksum of the name does.
    EXPECT_TRUE(NomInstanceValide(p->GetIdentifiant()));
    EXPECT_EQ(p->GetTitre(), c.Titre);
    EXPECT_EQ(p->GetArguments(), (std::vector<UString>{u"-Serveur", c.Nom}));
    // The same arguments as one text, where quotes keep a name with spaces, or an empty one, a
    // single argument.
    EXPECT_EQ(p->GetParametresLigneDeCommande(), UString(u" -Serveur \"") + c.Nom + u"\"");
    EXPECT_EQ(p->GetDescription(), u"Service du Serveur KiV");
    EXPECT_EQ(p->GetGroupe(), u"KIV");
    EXPECT_TRUE(p->GetDependances().empty());
    EXPECT_FALSE(p->GetExecutable().empty());
  }
}

// Two data roots of one machine give two services of one instance; one data
// root written otherwise is the same; a service installed under the name
// without the data root's checksum keeps that name.
TEST_F(InformationApplicationDossiers, LeServiceDifferePourChaqueRacineDeDonnees) {
  // Each call builds a new information object and reads the data root as it is set at that moment.
  const auto Ident = [](const char16_t* ANom) {
    return CreerParametresServiceNTKiV(ServeurKIV(), ANom, u"")->GetIdentifiant();
  };
  const UString LIci = Ident(u"Lycée");
  EXPECT_TRUE(LIci.starts_with(u"Tessaron240A048131-") && LIci.ends_with(u"Service"))
      << VersUtf8(LIci);
  EXPECT_TRUE(NomInstanceValide(LIci));
  {
    essai::TVariableEnvironnement LAutre("TESSARON_HOME", Chemin("autre"));
    EXPECT_NE(Ident(u"Lycée"), LIci);
  }
  std::filesystem::create_directories(Chemin("donnees"));
  EXPECT_EQ(Ident(u"Lycée"), LIci) << "the data root made after the first reading";
  std::filesystem::create_directory_symlink(Chemin("donnees"), Chemin("lien"));
  // Four spellings of donnees. The folder x is never created here, so x/../donnees has to be
  // reduced as text: the system cannot walk through a missing folder.
  for (const std::string& r :
       {Chemin("donnees") + "/", Chemin("x/../donnees"), Chemin("lien"), Chemin("donnees/./")}) {
    essai::TVariableEnvironnement LMeme("TESSARON_HOME", r);
    EXPECT_EQ(Ident(u"Lycée"), LIci) << r;
  }
  {
    // The last component does not exist, yet lien before it must still be resolved to donnees for
    // both identifiers to agree.
    essai::TVariableEnvironnement LSous("TESSARON_HOME", Chemin("lien/pas-encore"));
    const UString LSousLien = Ident(u"Lycée");
    essai::TVariableEnvironnement LReel("TESSARON_HOME", Chemin("donnees/pas-encore"));
    EXPECT_EQ(Ident(u"Lycée"), LSousLien);
  }

  // Installed under the former name: that name, for that instance only.
  std::filesystem::create_directories(Chemin("donnees/services/Tessaron240A048131Service"));
  EXPECT_EQ(Ident(u"Lycée"), u"Tessaron240A048131Service");
  // No folder of the former name exists for A, so it keeps the new form. Its suffix is that of
  // LIci from the dash on, as both share one data root.
  EXPECT_EQ(Ident(u"A"), u"Tessaron240E9627E44" + LIci.substr(LIci.find(u'-')));
}

TEST(ServiceDInstanceKiV, LeTitreSuitLaVersion) {
  // Version 25.3 is written 253 without a dot; the checksum depends on the name alone and stays
  // that of A.
  auto i = Nouveau<TInformationApplicationKIV>(PCV_KIV, TypeVersion{25, 3}, KGenreServeur);
  EXPECT_EQ(CreerParametresServiceNTKiV(i, u"A", u"")->GetTitre(), u"KIV Serveur253  (E9627E44)");
}

TEST(ServiceDInstanceKiV, NomQuiAjouteraitDesArgumentsRefuse) {
  IPtr<IInformationApplication> i = ServeurKIV();
  // A quote would end the quoted name on the command line and turn the rest into further
  // arguments. Control characters and both kinds of slash are refused too.
  for (const char16_t* n : {u"a\" -DllConvBase \"x", u"a\nb", u"a/b", u"a\\b", u"\x7F"})
    EXPECT_THROW(CreerParametresServiceNTKiV(i, n, u""), EConvertError) << VersUtf8(n);
  // Building the general class directly is refused as well, so the rule does not depend on the KiV
  // function.
  EXPECT_THROW(Nouveau<TParametresServicesNTMultiServeur>(u"Tessaron", TypeVersion{1, 0}, u"x\"y",
                                                          u"", u"", u"", std::vector<UString>{}),
               EConvertError);
}

}  // namespace
}  // namespace tessaron
