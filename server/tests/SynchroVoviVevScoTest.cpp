// The school-base form of the Live@edu synchronisation over a fixture school
// base and users base, pupils, responsibles and staff from test sources:
// accounts made through the account services, the exchange files, the
// pupils' classes on the reference date, the report applied to the right
// accounts, and the teachers' account service's refusals.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <map>

#include "database/BaseXiUTI.h"
#include "database/tests/SourceAleatoireEssai.h"
#include "essais/DossierEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/model/settings/ParametresAnnee.h"
#include "server/SynchroVoviVevSco.h"
#include "service/hosting/ServiceVoviVev.h"

namespace tessaron {
namespace test_synchro_vovivev_sco {
namespace {

// Noon, local time, of that day.
class THorlogeFixe : public IHorlogeMurale {
 public:
  // The tm fields count years from 1900 and months from 0, so 15 January 2026 becomes 126, 0, 15.
  // Noon keeps the calendar day clear of a one-hour shift at a clock change.
  void Fixer(int AAnnee, int AMois, int AJour) {
    std::tm t{};
    t.tm_year = AAnnee - 1900;
    t.tm_mon = AMois - 1;
    t.tm_mday = AJour;
    t.tm_hour = 12;
    // Minus one lets mktime work out whether daylight saving applies; the zero left by the
    // initialiser would claim winter time, and a July noon would come out as 13:00 in a zone that
    // has summer time.
    t.tm_isdst = -1;
    FInstant = std::chrono::system_clock::from_time_t(std::mktime(&t));
  }
  TInstantMural Maintenant() override { return FInstant; }

 private:
  TInstantMural FInstant;
};

// People of one genre in memory; a pupil's class changes on FDateChangement.
class TSourceEssai : public ISourcePersonnesVoviVev {
 public:
  // FNumeroVoviVev is 0 while a person has no account; CreerVoviVev fills it in here, so the next
  // call to Personnes returns the updated copy.
  std::vector<TypePersonneVoviVev> FPersonnes;
  std::map<uint32_t, std::pair<uint32_t, uint32_t>> FClasses;  // before, from the change
  double FDateChangement = 0;
  // Holds the numbers of people, not of accounts, and gains one only when a creation has gone
  // through to its end.
  std::vector<uint32_t> FCreations;
  bool FEchec = false;

  std::vector<TypePersonneVoviVev> Personnes() override { return FPersonnes; }
  // Returns 0 for someone without an entry. The comparison is strict, so the change day itself
  // already gives the second class: with a change on 1 February 2026, 31 January gives the first
  // of the pair and 1 February the second.
  uint32_t Classe(uint32_t ANumero, TDateTime ADate) override {
    const auto i = FClasses.find(ANumero);
    if (i == FClasses.end()) return 0;
    return ADate.Valeur < FDateChangement ? i->second.first : i->second.second;
  }
  // Writes the account into the school base, links it to the person, then records the call. The
  // link matters to later runs, which treat a person whose account has an address as already
  // served.
  void CreerVoviVev(TBaseXiSco* ABaseXi, uint32_t ANumero, const UString& AEmail,
                    const TypeMotDePasseChiffre& AMotDePasse) override {
    // Thrown before anything is written, so a failed creation leaves no row, no link and no entry
    // in FCreations.
    if (FEchec) throw Exception(u"service en panne");
    TypeVoviVev v;
    ABaseXi->XiVoviVev()->ValeursParDefaut(v);
    v.Email = AEmail;
    v.MotDePasse = AMotDePasse;
    const uint32_t c = ABaseXi->XiVoviVev()->CreerArticle(v);
    for (auto& p : FPersonnes)
      if (p.FNumero == ANumero) p.FNumeroVoviVev = c;
    FCreations.push_back(ANumero);
  }
};

class SynchroVoviVevScoTest : public essai::DossierEssai {
 protected:
  // Makes a row holding only default values, for records that others refer to by number but whose
  // content no test looks at.
  template <class TTable>
  uint32_t Ligne(TTable* ATable) {
    typename TTable::TypeEnregistrement r;
    ATable->ValeursParDefaut(r);
    return ATable->CreerArticle(r);
  }
  // Adds a teacher together with the rows it refers to. The subject, the authorisation and the
  // status are made on the first call, while FMatiere is still 0, and shared by later ones; the
  // authentication and constraint rows are new for each teacher.
  uint32_t Professeur(const UString& ANom, const UString& APrenom) {
    if (!FMatiere) {
      TypeMatiere m;
      B->XiMatiere()->ValeursParDefaut(m);
      m.Code = u"PROF";
      FMatiere = B->XiMatiere()->CreerArticle(m);
      FAutorisation = Ligne(B->XiAutorisationProfesseur());
      FStatut = Ligne(B->XiStatut());
    }
    TypeProfesseur p;
    B->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.Prenom = APrenom;
    // The assignment runs from right to left with a single call to Ligne, so the three fields hold
    // the number of the same row.
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = p.NumeroAuthentifiantTulvanex =
        Ligne(B->XiAuthentifiant());
    p.NumeroAutorisation = FAutorisation;
    p.NumeroContraintes = Ligne(B->XiContraintesProfesseur());
    p.NumeroMatierePref = FMatiere;
    p.NumeroStatut = FStatut;
    return B->XiProfesseur()->CreerArticle(p);
  }
  uint32_t Classe(const UString& ANom) {
    if (!FEtablissement) {
      TypeEtablissement t;
      B->XiEtablissement()->ValeursParDefaut(t);
      TypeEntete n;
      B->XiEntete()->ValeursParDefaut(n);
      TypeEtablissementBase e;
      B->XiEtablissementBase()->ValeursParDefaut(e);
      // These two rows come first because the record created just after stores their numbers.
      e.NumeroEtablissement = B->XiEtablissement()->CreerArticle(t);
      e.NumeroEnteteParDefaut = B->XiEntete()->CreerArticle(n);
      FEtablissement = B->XiEtablissementBase()->CreerArticle(e);
      // The layout takes the base's default header.
      B->XiEntete()->SetNumeroEnteteParDefaut(e.NumeroEnteteParDefaut);
      FMaquette = Ligne(B->XiMaquetteReleve());
    }
    TypeClasse c;
    B->XiClasse()->ValeursParDefaut(c);
    c.NumeroContraintes = Ligne(B->XiContraintesClasse());
    c.NumeroEtablissementBase = FEtablissement;
    c.NumeroMaquetteReleve = FMaquette;
    c.Nom = ANom;
    return B->XiClasse()->CreerArticle(c);
  }
  // Adds a user to the users base, not to the school base. The login is the name followed by the
  // first name, such as "Le GallAnne-Marie", so two users sharing both would share a login.
  uint32_t Utilisateur(const UString& ANom, const UString& APrenom) {
    TypeUtilisateur u;
    U->Utilisateurs()->ValeursParDefaut(u);
    u.LoginUtilisateur.SetEnClair(ANom + APrenom);
    u.Nom = ANom;
    u.Prenom = APrenom;
    return U->Utilisateurs()->CreerArticle(u);
  }
  // An account of the school base with that address and identifier.
  uint32_t Compte(const UString& AEmail, const UString& AGuid, TypeEtatVoviVev AEtat) {
    TypeVoviVev v;
    B->XiVoviVev()->ValeursParDefaut(v);
    v.Email = AEmail;
    v.Guid = AGuid;
    v.Etat = AEtat;
    return B->XiVoviVev()->CreerArticle(v);
  }

  // Builds the year, the people and then the synchroniser. Afterwards Durand and Petit already
  // have accounts, while Admin, both Le Gall records, the two Martins and Œuvre have none; the
  // expected files follow from that split.
  void SetUp() override {
    essai::DossierEssai::SetUp();
    std::filesystem::create_directories(Chemin("echange"));
    // The reference date for classes depends on these bounds: a clock inside them gives today, a
    // clock outside gives the last day.
    B->ParametresAnnee()->SetPremiereDate(EncoderDate(2025, 9, 1));
    B->ParametresAnnee()->SetDerniereDate(EncoderDate(2026, 7, 4));
    FHorloge.Fixer(2026, 1, 15);

    UtilisateurAdmin = Utilisateur(u"Admin", u"");
    UtilisateurLeGall = Utilisateur(u"Le Gall", u"Anne-Marie");
    // The reserved teachers have no account.
    B->XiProfesseur()->SetNumeroProfesseurVide(Professeur(u"", u""));
    // Has the same name as the user Le Gall of the users base, so the two compete for one address
    // even though they live in different bases.
    ProfesseurLeGall = Professeur(u"Le Gall", u"Anne-Marie");
    ProfesseurDurand = Professeur(u"Durand", u"Paul");
    TypeProfesseur p;
    // The record is read whole and written back with one field changed, so the teacher's other
    // fields keep their values.
    B->XiProfesseur()->LireExistant(ProfesseurDurand, p);
    p.NumeroVoviVev = Compte(u"Paul.Durand@lycee.fr", u"G-PD", ELE_Normal);
    B->XiProfesseur()->Modifier(ProfesseurDurand, p);
    Classe6A = Classe(u"6A");
    Classe5B = Classe(u"5B");

    Eleves = std::make_shared<TSourceEssai>();
    Eleves->FPersonnes = {
        {7, u"Martin", u"Léa", 0},
        {3, u"Petit", u"Jean", Compte(u"jean.petit@lycee.fr", u"G-JP", ELE_Normal)}};
    // The change falls between the fixture's clock, 15 January, and the later dates tried by the
    // reference date test. The two pupils swap classes, so a wrong date shows for either.
    Eleves->FDateChangement = EncoderDate(2026, 2, 1);
    Eleves->FClasses = {{7, {Classe6A, Classe5B}}, {3, {Classe5B, Classe6A}}};
    Parents = std::make_shared<TSourceEssai>();
    Parents->FPersonnes = {{4, u"Martin", u"Éric", 0}};
    Personnels = std::make_shared<TSourceEssai>();
    Personnels->FPersonnes = {{9, u"Œuvre", u"Zoé", 0}};

    S = CreerNonCompte<TGestionSynchroVoviVevSco>(&*B);
    S->SetBaseUtilisateurs([this] { return U; });
    S->SetNomDomaine(u"lycee.fr");
    // Genres 2, 3 and 4 read their people from these sources; genre 0 comes from the users base
    // and genre 1 from the teachers' table.
    S->SetSourcePersonnes(2, Eleves);
    S->SetSourcePersonnes(3, Parents);
    S->SetSourcePersonnes(4, Personnels);
  }
  const TypeVoviVev& CompteProfesseur(uint32_t n) {
    return B->XiVoviVev()->Article(B->XiProfesseur()->Article(n).NumeroVoviVev);
  }
  UString EmailEleve(uint32_t i) {
    return B->XiVoviVev()->Article(Eleves->FPersonnes[i].FNumeroVoviVev).Email;
  }

  // The users base outlives the school base, whose synchroniser holds its
  // services.
  struct TBaseUtilisateursEssai {
    TBaseXiUTI* P = CreerNonCompte<TBaseXiUTI>(0, 0u);
    // P is a plain pointer, so it is released by hand. This runs after B is gone, because members
    // are destroyed in the reverse order of their declaration.
    ~TBaseUtilisateursEssai() { P->Detruire(); }
  } FBaseUtilisateurs;
  TBaseXiUTI* U = FBaseUtilisateurs.P;
  TBaseScoEssai B;
  TGestionSynchroVoviVevSco* S = nullptr;  // freed by the base
  std::shared_ptr<TSourceEssai> Eleves, Parents, Personnels;
  uint32_t UtilisateurAdmin = 0, UtilisateurLeGall = 0, ProfesseurLeGall = 0, ProfesseurDurand = 0;
  uint32_t Classe6A = 0, Classe5B = 0;
  uint32_t FMatiere = 0, FAutorisation = 0, FStatut = 0, FEtablissement = 0, FMaquette = 0;
  THorlogeFixe FHorloge;
  TSubstitutionHorlogeMurale FSubstitution{FHorloge};
  // An empty script makes the draws come out as zeros, which turns each generated password into
  // eight times "2", the value the expected texts contain.
  essai::TSourceScriptee FSource{{}};
  TSourceAleatoireRemplacee FRemplacee{FSource};
};

std::string Decimal(uint32_t n) {
  return std::to_string(n);
}

// SetUp makes no separate registration call: building S on the base is enough for the lookup to
// find it. A null base gives null instead of a fault.
TEST_F(SynchroVoviVevScoTest, EnregistreDansLaBase) {
  EXPECT_EQ(GetGestionSynchroVoviVev(&*B), S);
  EXPECT_EQ(GetGestionSynchroVoviVev(nullptr), nullptr);
}

TEST_F(SynchroVoviVevScoTest, SynchroniserCreeParLesServicesEtEcritLExport) {
  // The clock stands at 15 January, before the class change, so Léa is listed in 6A and Jean in
  // 5B. Durand has an address and is no pupil, so he appears nowhere in this file.
  S->Synchroniser(CheminU("echange/export.xml"));
  // Genre by genre, each in its table's order; the users' Le Gall takes form
  // 0, the teacher the next free form; the reserved teacher is left out.
  const std::string LAttendu =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<ExportSynchronisation>\n"
      "  <utilisateur>\n"
      "    <statut>Creation</statut>\n"
      "    <nom>Admin</nom>\n"
      "    <prenom />\n"
      "    <email>admin@lycee.fr</email>\n"
      "    <password>22222222</password>\n"
      "    <genre>0</genre>\n"
      "  </utilisateur>\n"
      "  <utilisateur>\n"
      "    <statut>Creation</statut>\n"
      "    <nom>Le Gall</nom>\n"
      "    <prenom>Anne-Marie</prenom>\n"
      "    <email>anne-marie.legall@lycee.fr</email>\n"
      "    <password>22222222</password>\n"
      "    <genre>0</genre>\n"
      "  </utilisateur>\n"
      "  <utilisateur>\n"
      "    <statut>Creation</statut>\n"
      "    <nom>Le Gall</nom>\n"
      "    <prenom>Anne-Marie</prenom>\n"
      "    <email>anne-marielegall@lycee.fr</email>\n"
      "    <password>22222222</password>\n"
      "    <genre>1</genre>\n"
      "    <nomAffichage>anne-marielegall</nomAffichage>\n"
      "  </utilisateur>\n"
      "  <utilisateur>\n"
      "    <statut>Creation</statut>\n"
      "    <nom>Martin</nom>\n"
      "    <prenom>Léa</prenom>\n"
      "    <email>lea.martin@lycee.fr</email>\n"
      "    <password>22222222</password>\n"
      "    <genre>2</genre>\n"
      "    <classes>" +
      Decimal(Classe6A) +
      "</classes>\n"
      "  </utilisateur>\n"
      "  <utilisateur>\n"
      "    <statut>Creation</statut>\n"
      "    <nom>Martin</nom>\n"
      "    <prenom>Éric</prenom>\n"
      "    <email>eric.martin@lycee.fr</email>\n"
      "    <password>22222222</password>\n"
      "    <genre>3</genre>\n"
      "  </utilisateur>\n"
      "  <utilisateur>\n"
      "    <statut>Creation</statut>\n"
      "    <nom>Œuvre</nom>\n"
      "    <prenom>Zoé</prenom>\n"
      "    <email>zoe.ouvre@lycee.fr</email>\n"
      "    <password>22222222</password>\n"
      "    <genre>4</genre>\n"
      "  </utilisateur>\n"
      "  <utilisateur>\n"
      "    <statut>MAJ_Distribution</statut>\n"
      "    <email>jean.petit@lycee.fr</email>\n"
      "    <guid>G-JP</guid>\n"
      "    <classes>" +
      Decimal(Classe5B) +
      "</classes>\n"
      "  </utilisateur>\n"
      "</ExportSynchronisation>\n";
  // Besides the values, the whole text pins the order, with the update record after the creations,
  // and the display name, present only for the address that did not get form 0.
  EXPECT_EQ(Lire("echange/export.xml"), LAttendu);
  struct stat st {};
  ASSERT_EQ(::stat(Chemin("echange/export.xml").c_str(), &st), 0);
  // Only the owner may read or write the file, which holds passwords in clear. The mask drops the
  // file type bits.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // The accounts, with their encrypted passwords, given to their people.
  const TypeUtilisateur& a = U->Utilisateurs()->Article(UtilisateurAdmin);
  ASSERT_NE(a.NumeroVoviVev, 0u);
  EXPECT_EQ(U->VoviVev()->Article(a.NumeroVoviVev).Email, u"admin@lycee.fr");
  EXPECT_TRUE(U->VoviVev()->Article(a.NumeroVoviVev).MotDePasse.MemeValeurQue(u"22222222"));
  EXPECT_EQ(CompteProfesseur(ProfesseurLeGall).Email, u"anne-marielegall@lycee.fr");
  EXPECT_EQ(CompteProfesseur(ProfesseurLeGall).Etat, ELE_DemandeCreation);
  EXPECT_TRUE(CompteProfesseur(ProfesseurLeGall).MotDePasse.MemeValeurQue(u"22222222"));
  EXPECT_EQ(B->XiProfesseur()->Article(B->XiProfesseur()->NumeroProfesseurVide()).NumeroVoviVev,
            0u);
  EXPECT_EQ(Eleves->FCreations, std::vector<uint32_t>{7});
  EXPECT_EQ(Parents->FCreations, std::vector<uint32_t>{4});
  EXPECT_EQ(Personnels->FCreations, std::vector<uint32_t>{9});

  // Everyone has an address: the next run creates nothing.
  S->Synchroniser(CheminU("echange/export.xml"));
  EXPECT_EQ(Lire("echange/export.xml").find("Creation"), std::string::npos);
  EXPECT_EQ(Eleves->FCreations.size(), 1u);
}

// The counts are taken first because SetUp has already made accounts for Durand and Petit; the
// test is about no growth, not about an empty table.
TEST_F(SynchroVoviVevScoTest, SauvegardeImpossibleNeCreeAucunCompte) {
  const int32_t LComptes = B->XiVoviVev()->NbArticles(),
                LComptesUtilisateurs = U->VoviVev()->NbArticles();
  // The "absent" folder is not created, so saving fails. The checks below require that the file be
  // attempted before the first account is made.
  EXPECT_THROW(S->Synchroniser(CheminU("echange/absent/export.xml")), EOSError);
  EXPECT_EQ(B->XiVoviVev()->NbArticles(), LComptes);
  EXPECT_EQ(U->VoviVev()->NbArticles(), LComptesUtilisateurs);
  EXPECT_EQ(U->Utilisateurs()->Article(UtilisateurAdmin).NumeroVoviVev, 0u);
  EXPECT_EQ(B->XiProfesseur()->Article(ProfesseurLeGall).NumeroVoviVev, 0u);
  EXPECT_TRUE(Eleves->FCreations.empty());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Chemin("echange")), {}), 0);
}

// The staff's service fails after the others made their accounts: the file
// lists exactly those, with their passwords.
TEST_F(SynchroVoviVevScoTest, EchecEnCoursLeFichierListeLesComptesCrees) {
  // Staff is genre 4, the last to be created, so five accounts exist by the time the fault comes:
  // Admin, the two Le Gall, Léa and Éric.
  Personnels->FEchec = true;
  EXPECT_THROW(S->Synchroniser(CheminU("echange/export.xml")), Exception);
  const std::string x = Lire("echange/export.xml");
  for (const char* e : {"<email>admin@", "<email>anne-marie.legall@", "<email>anne-marielegall@",
                        "<email>lea.martin@", "<email>eric.martin@"})
    EXPECT_NE(x.find(e), std::string::npos) << e;
  EXPECT_EQ(x.find("zoe.ouvre"), std::string::npos);
  EXPECT_EQ(x.find("Œuvre"), std::string::npos);
  EXPECT_NE(x.find("<statut>MAJ_Distribution</statut>"), std::string::npos);
  EXPECT_NE(CompteProfesseur(ProfesseurLeGall).Email, u"");
  EXPECT_TRUE(Personnels->FCreations.empty());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Chemin("echange")), {}), 1);
}

TEST_F(SynchroVoviVevScoTest, ClasseALaDateDeReference) {
  struct Cas {
    int Annee, Mois, Jour;
    double Reference;
    bool ApresChangement;
  };
  // Each row gives the clock's day, the expected reference date and whether Petit has changed
  // class by then. On 20 August 2026 the date falls back to 4 July, which is after 1 February, so
  // he is in 6A.
  const Cas LCas[] = {
      {2026, 1, 15, EncoderDate(2026, 1, 15), false},  // within the year: today
      {2026, 3, 2, EncoderDate(2026, 3, 2), true},
      {2026, 7, 4, EncoderDate(2026, 7, 4), true},   // the last day
      {2026, 8, 20, EncoderDate(2026, 7, 4), true},  // after the year: its last date
      {2025, 8, 31, EncoderDate(2026, 7, 4), true},  // before it, the same
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(std::to_string(c.Annee) + "-" + std::to_string(c.Mois) + "-" +
                 std::to_string(c.Jour));
    // S is kept for the whole loop while only the clock moves, so the date has to be worked out at
    // each call and not stored at construction.
    FHorloge.Fixer(c.Annee, c.Mois, c.Jour);
    EXPECT_EQ(S->DateReference().Valeur, c.Reference);
    S->Synchroniser(CheminU("echange/export.xml"));
    const std::string LDistribution = Lire("echange/export.xml");
    const std::string LClasse =
        "<classes>" + Decimal(c.ApresChangement ? Classe6A : Classe5B) + "</classes>";
    // Other pupils' records can carry a class too; looking for the class right after Petit's
    // identifier ties the match to him.
    EXPECT_NE(LDistribution.find("<guid>G-JP</guid>\n    " + LClasse), std::string::npos)
        << LDistribution;
  }
}

TEST_F(SynchroVoviVevScoTest, RapportAppliqueAuxBonsComptes) {
  // Two pupils of the same name, told apart by their address.
  Eleves->FPersonnes.push_back(
      {8, u"Petit", u"Jean", Compte(u"jean.petit2@lycee.fr", u"", ELE_DemandeCreation)});
  S->Synchroniser(CheminU("echange/export.xml"));
  const uint32_t LCompteAdmin = U->Utilisateurs()->Article(UtilisateurAdmin).NumeroVoviVev;
  const uint32_t LCompteLeGallUti = U->Utilisateurs()->Article(UtilisateurLeGall).NumeroVoviVev;
  Ecrire("echange/rapport.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Rapport>"
         // Teacher: new address and password, then success.
         "<Utilisateur><genre>1</genre><nom>Le Gall</nom><prenom>Anne-Marie</prenom>"
         "<email>anne-marielegall@lycee.fr</email><GUID>G-AMLG</GUID>"
         "<emailModifie>am.legall@lycee.fr</emailModifie><passwordModifie>NOUVEAU9</"
         "passwordModifie></Utilisateur>"
         // The second Petit Jean by address, in another case: failure.
         "<Utilisateur><genre>2</genre><nom>Petit</nom><prenom>Jean</prenom>"
         "<email>Jean.Petit2@LYCEE.fr</email><erreur>quota</erreur></Utilisateur>"
         // Neither GUID nor error: nothing.
         "<Utilisateur><genre>3</genre><nom>Martin</nom><prenom>Éric</prenom><email>x</email></"
         "Utilisateur>"
         // Genre 0 by name with an empty first name only.
         "<Utilisateur><genre>0</genre><nom>Admin</nom><prenom>ignoré</prenom><email/><GUID>G-ADM</"
         "GUID></Utilisateur>"
         "<Utilisateur><genre>0</genre><nom>Le "
         "Gall</nom><prenom>Anne-Marie</prenom><email/><GUID>G-X</GUID></Utilisateur>"
         // Homonyms whose address matches neither: no one.
         "<Utilisateur><genre>2</genre><nom>Petit</nom><prenom>Jean</prenom><email>autre@lycee.fr</"
         "email>"
         "<GUID>G-Y</GUID></Utilisateur>"
         "<Utilisateur><genre>7</genre><nom>Petit</nom><prenom>Jean</prenom><email/><GUID>G-Z</"
         "GUID></Utilisateur>"
         "</Rapport>");
  // A copy, not a reference: the row is compared later with its state before the report, and a
  // reference could show the changed one.
  const TypeVoviVev LParentAvant = B->XiVoviVev()->Article(Parents->FPersonnes[0].FNumeroVoviVev);
  S->AnalyserRapport(CheminU("echange/rapport.xml"));

  const TypeVoviVev& p = CompteProfesseur(ProfesseurLeGall);
  EXPECT_EQ(p.Email, u"am.legall@lycee.fr");
  EXPECT_TRUE(p.MotDePasse.MemeValeurQue(u"NOUVEAU9"));
  EXPECT_EQ(p.Guid, u"G-AMLG");
  EXPECT_EQ(p.Etat, ELE_Normal);
  // Index 2 is the pupil added at the start of this test. The address matched in spite of its
  // capitals, and the error text went into Details.
  const TypeVoviVev& e2 = B->XiVoviVev()->Article(Eleves->FPersonnes[2].FNumeroVoviVev);
  EXPECT_EQ(e2.Etat, ELE_EchecCreation);
  EXPECT_EQ(e2.Details, u"quota");
  // The first Petit keeps his state and identifier: neither the second one's failure, nor G-Y with
  // an unknown address, nor G-Z under genre 7 has reached him.
  EXPECT_EQ(B->XiVoviVev()->Article(Eleves->FPersonnes[1].FNumeroVoviVev).Etat, ELE_Normal);
  EXPECT_EQ(B->XiVoviVev()->Article(Eleves->FPersonnes[1].FNumeroVoviVev).Guid, u"G-JP");
  const TypeVoviVev& LParent = B->XiVoviVev()->Article(Parents->FPersonnes[0].FNumeroVoviVev);
  EXPECT_EQ(LParent.Etat, LParentAvant.Etat);
  EXPECT_EQ(LParent.Guid, LParentAvant.Guid);
  EXPECT_EQ(U->VoviVev()->Article(LCompteAdmin).Guid, u"G-ADM");
  EXPECT_EQ(U->VoviVev()->Article(LCompteAdmin).Etat, ELE_Normal);
  // The user Le Gall has a first name, so a genre 0 element does not match this account and G-X is
  // not applied. Admin's stored first name is empty, so "ignoré" in the report does not prevent
  // the match.
  EXPECT_EQ(U->VoviVev()->Article(LCompteLeGallUti).Etat, ELE_DemandeCreation);

  // Then both exports: the active accounts in the people's order, the
  // classes by name.
  S->ExporterComptesActifs(CheminU("echange/actifs.xml"));
  // Only accounts in ELE_Normal are listed: the user Le Gall still waits for creation and
  // jean.petit2 has failed. Durand precedes Le Gall although he was added after her, and her
  // changed address is the one written.
  EXPECT_EQ(Lire("echange/actifs.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ExportSynchronisation>\n"
            "  <utilisateur>\n    <email>admin@lycee.fr</email>\n    <guid>G-ADM</guid>\n  "
            "</utilisateur>\n"
            "  <utilisateur>\n    <email>Paul.Durand@lycee.fr</email>\n    <guid>G-PD</guid>\n  "
            "</utilisateur>\n"
            "  <utilisateur>\n    <email>am.legall@lycee.fr</email>\n    <guid>G-AMLG</guid>\n  "
            "</utilisateur>\n"
            "  <utilisateur>\n    <email>jean.petit@lycee.fr</email>\n    <guid>G-JP</guid>\n  "
            "</utilisateur>\n"
            "</ExportSynchronisation>\n");
  S->ExporterInfosDistribution(CheminU("echange/classes.xml"));
  // 6A was created before 5B, yet 5B comes first, so creation order does not count.
  EXPECT_EQ(Lire("echange/classes.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ExportSynchronisation>\n"
            "  <classe>\n    <libelle>5B</libelle>\n    <ident>" +
                Decimal(Classe5B) +
                "</ident>\n  </classe>\n"
                "  <classe>\n    <libelle>6A</libelle>\n    <ident>" +
                Decimal(Classe6A) +
                "</ident>\n  </classe>\n"
                "</ExportSynchronisation>\n");
}

TEST_F(SynchroVoviVevScoTest, ServiceProfesseurRefuseSansRienChanger) {
  TListeProxiesServicesInvocables LListe;
  CreerServicesVoviVevBase(&LListe, &*B);
  IPtr<IServiceVoviVevUtilisateur> s = LListe.GetService<IServiceVoviVevUtilisateur>();
  ASSERT_TRUE(s);
  const int32_t LComptes = B->XiVoviVev()->NbArticles();
  TypeMotDePasseChiffre m;
  m.SetEnClair(u"ABCDEFGH");
  // The reserved teacher exists as a row but must not own an account, so the call is refused like
  // the one for 9999, which matches no teacher.
  EXPECT_THROW(s->CreerVoviVevProfesseur(B->XiProfesseur()->NumeroProfesseurVide(), u"x@d", m),
               Exception);
  EXPECT_THROW(s->CreerVoviVevProfesseur(9999, u"x@d", m), Exception);
  // Both refusals must leave the table as it was, or an account belonging to no one would remain.
  EXPECT_EQ(B->XiVoviVev()->NbArticles(), LComptes);

  // A teacher who had an account gets the new one; the old one stays.
  const uint32_t LAncien = B->XiProfesseur()->Article(ProfesseurDurand).NumeroVoviVev;
  // The teacher's number is pointed at a new row, and the old row is neither changed nor deleted,
  // which is why LAncien can still be read below.
  s->CreerVoviVevProfesseur(ProfesseurDurand, u"pd@lycee.fr", m);
  EXPECT_NE(B->XiProfesseur()->Article(ProfesseurDurand).NumeroVoviVev, LAncien);
  EXPECT_EQ(CompteProfesseur(ProfesseurDurand).Email, u"pd@lycee.fr");
  EXPECT_EQ(B->XiVoviVev()->Article(LAncien).Email, u"Paul.Durand@lycee.fr");
  LListe.Vider();
}

}  // namespace
}  // namespace test_synchro_vovivev_sco
}  // namespace tessaron
