// The verifiers of the communication tables and of the external files over
// a small school: headers, photos, files' references, letters and SMS.
// Each test runs the declared verifiers it is about, so that the faults of
// the fixture's other records stay out of the way.
#include <gtest/gtest.h>

#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/structure/ServiceSco_Entete.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_LettreEnvoyee.h"
#include "school/model/life/TableSco_LettreType.h"
#include "school/model/life/TableSco_MaitreDeStage.h"
#include "school/model/life/TableSco_SMSEnvoye.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/structure/tests/EcoleEssai.h"
#include "school/verification/CheminPhoto.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/VerificateurBaseSco.h"

namespace tessaron {
namespace {

using essai_structure::TEcoleEssai;

// --- The photo's path.

struct TCasChemin {
  // A path as stored in the file row: the folder, a backslash, then the file name.
  const char16_t* Chemin;
  // The number expected from the path, 0 when none can be read.
  uint32_t Ident;
};

// The text read runs from just after the first backslash, or from the start when there is none, up
// to the first full stop, or to the end when there is none. It must be digits only:
// ELEVES\007.jpg.bak gives the text 007 and so 7, while ELEVES\SOUS\12.jpg gives SOUS\12 and so 0.
TEST(CheminPhoto, IdentLuDansLeChemin) {
  // 4294967295 is the largest 32-bit value and must pass. One more would wrap to 0 by itself, so
  // that case alone can't tell a range check from a wrap; the twenty nines can, since they exceed
  // 64 bits and, being odd, would wrap to something other than 0.
  const TCasChemin KCas[] = {
      {u"eleves\\1234.jpg", 1234},
      {u"1234.jpg", 1234},
      {u"ELEVES\\12", 12},
      {u"ELEVES\\4294967295.jpg", 4294967295u},
      {u"ELEVES\\4294967296.jpg", 0},
      {u"ELEVES\\99999999999999999999.jpg", 0},
      {u"ELEVES\\12a.jpg", 0},
      {u"ELEVES\\-1.jpg", 0},
      {u"ELEVES\\+1.jpg", 0},
      {u"ELEVES\\ 1.jpg", 0},
      {u"ELEVES\\.jpg", 0},
      {u"", 0},
      // The second backslash is part of the text read.
      {u"ELEVES\\SOUS\\12.jpg", 0},
      // A full stop before the backslash leaves nothing to read.
      {u"ELE.VES\\12.jpg", 0},
      {u"ELEVES\\007.jpg.bak", 7},
  };
  for (const TCasChemin& c : KCas)
    EXPECT_EQ(IdentPersonneDePhoto(c.Chemin), c.Ident) << VersUtf8(c.Chemin);
}

// The path names Enseignants first, yet the pupil comes first in the result: the order is that of
// the function's own list of words, not that of the path.
TEST(CheminPhoto, GenresDansLOrdreDesMots) {
  EXPECT_EQ(GenresPersonneDePhoto(u"Enseignants\\Eleves\\1.jpg"),
            (std::vector<TypeGenreIndividu>{GI_Eleve, GI_Professeur}));
  EXPECT_EQ(GenresPersonneDePhoto(u"personnels\\1.jpg"),
            std::vector<TypeGenreIndividu>{GI_Personnel});
  // A folder that names no known kind gives no value at all, rather than a default kind.
  EXPECT_EQ(GenrePersonneDePhoto(u"AUTRES\\1.jpg"), std::nullopt);
  EXPECT_EQ(GenrePersonneDePhoto(u"eLeVeS\\1.jpg"), GI_Eleve);
}

// --- The school.

// Pupils written in their table, as the services will; a
// call named in the journal's failures raises.
class TElevesPhotoEssai : public essai_structure::TDouble, public TNonApplicable_IServiceEleve {
 public:
  TS_CLASSE(TElevesPhotoEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceEleve)
  using TDouble::TDouble;
  // The call is noted before the table is written, so a failure named in the journal leaves the
  // pupil unchanged. The flags are ignored.
  void ModifierSurModele(uint32_t n, TypeEleve& e, bool, bool, bool, bool, bool) override {
    J->Noter("Eleve.ModifierSurModele " + N(n));
    B->XiEleve()->Modifier(n, e);
  }
};
// Headers: every change refused.
class TEntetesRefusEssai : public essai_structure::TDouble,
                           public TNonApplicable_IServiceEnteteCP,
                           public TNonApplicable_IServiceEntete {
 public:
  TS_CLASSE(TEntetesRefusEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceEntete)
  using TDouble::TDouble;
  // Neither method writes to the table. The refusal itself comes from the journal, so a test must
  // also name both calls in its failures.
  void CreerSurModele(TypeEntete&, uint32_t&) override { J->Noter("Entete.CreerSurModele"); }
  void ModifierSurModele(uint32_t, TypeEntete&) override { J->Noter("Entete.ModifierSurModele"); }
};

class VerificateursCommunication : public ::testing::Test {
 protected:
  // The pupil service is replaced for every test, because attaching a photo goes through it. The
  // header service is replaced only in the test about refusals.
  VerificateursCommunication() {
    essai_structure::SubstituerDouble<IServiceEleve, TElevesPhotoEssai>(&E.Proxies, B(),
                                                                        &E.Journal);
  }
  // The base belongs to E; the pointer is valid only as long as the fixture.
  TBaseXiSco* B() { return &*E.Base; }

  // The reference pass then the checks of one declared verifier; the text
  // of both.
  UString Passer(const char16_t* AVerificateur,
                 uint8_t AOptions = COptVerifCorriger | COptVerifExplicite | COptVerifManuelle) {
    // An empty result means that neither pass had anything to report, which is why tests compare
    // it with an empty string. Options without COptVerifCorriger make the call a mere check.
    const TDeclarationVerificateur* d = VerificateurDeclare(AVerificateur);
    EXPECT_NE(d, nullptr) << VersUtf8(AVerificateur);
    // The ASSERT macros can't be used in a function that returns a value, so the test is marked as
    // failed above and the function leaves here, before d is read.
    if (!d) return u"";
    TXiClientServeur_* t = TableDeclaree(B(), d->Table);
    EXPECT_NE(t, nullptr);
    auto v = Nouveau<TVerificateurTableSco>(B(), t, *d);
    auto o = CreerOptionsVerification(AOptions);
    // Both passes share one verifier and one set of options, and their texts are joined in the
    // order of the calls.
    const UString r = TexteCompletErreur(v->VerifierReferencements(o, nullptr));
    return r + TexteCompletErreur(v->VerifierSpecifiques(o, nullptr));
  }
  // Each call creates a new row, so two calls give two distinct logins.
  uint32_t Login() {
    TypeAuthentifiant a;
    B()->XiAuthentifiant()->InitialiserArticle(&a);
    return B()->XiAuthentifiant()->CreerArticle(a);
  }
  // Returns the article number, which is not the Ident: photo paths carry the Ident, obtained with
  // GetIdent, while references between tables carry the number.
  uint32_t Eleve(const char16_t* ANom, const char16_t* APrenom) {
    TypeEleve e;
    B()->XiEleve()->InitialiserArticle(&e);
    e.Nom = ANom;
    e.Prenom = APrenom;
    e.NumeroAuthentifiant = Login();
    e.NumeroAuthentifiantENT = Login();
    return B()->XiEleve()->CreerArticle(e);
  }
  // Only the row is created; no file is written to disk here.
  uint32_t Fichier(uint32_t AGenre, const UString& AChemin) {
    TypeFichierExterne f;
    f.Genre = AGenre;
    f.CheminRelatif = AChemin;
    return B()->XiFichierExterne()->CreerArticle(f);
  }
  // A letter to a person of that kind, about ACible of the same kind.
  uint32_t Lettre(TypeGenreIndividu AGenre, uint32_t ADestinataire, uint32_t ACible = 0) {
    TypeLettreEnvoyee l;
    l.GenreDestinataire = l.GenreCible = AGenre;
    l.NumeroDestinataire = ADestinataire;
    l.NumeroCible = ACible;
    return B()->XiLettreEnvoyee()->CreerArticle(l);
  }
  // The search resumes one character after each match, so overlapping matches would count too. The
  // messages looked for here can't overlap themselves.
  static size_t Occurrences(const UString& ATexte, UStringView AMot) {
    size_t n = 0;
    for (size_t p = ATexte.find(AMot); p != UString::npos; p = ATexte.find(AMot, p + 1)) ++n;
    return n;
  }
  TEcoleEssai E;
};

// --- The main header.

TEST_F(VerificateursCommunication, SansEnteteUnPrincipalEstCree) {
  // The table is emptied and the main number set to 0, so there is no header left to promote and
  // the verifier has to create one.
  TXiEntete* t = B()->XiEntete();
  for (uint32_t n : t->GetNumerosArticles()) t->DoSupprimer(n);
  t->SetNumeroEnteteParDefaut(0);
  const UString r = Passer(u"TVerificateurEnteteCP");
  EXPECT_NE(r.find(u"Entete principal inexistant"), UString::npos) << VersUtf8(r);
  // The count must hold before the article is read below, hence ASSERT.
  ASSERT_EQ(t->NbArticles(), 1);
  const uint32_t n = t->NumeroEnteteParDefaut();
  ASSERT_TRUE(t->ArticleExiste(n));
  EXPECT_EQ(t->Article(n).Libelle, u"Principal");
  EXPECT_EQ(t->Article(n).OrigineCreation, OCE_Pre_Principal);
  // A second pass finds nothing, which shows that the correction satisfies the very rule that
  // asked for it.
  EXPECT_EQ(Passer(u"TVerificateurEnteteCP"), u"");
}

// With several headers in the table, the one at rank 1 of the Ident index must be promoted, and no
// other.
TEST_F(VerificateursCommunication, LePremierEnteteDevientPrincipal) {
  TXiEntete* t = B()->XiEntete();
  TypeEntete h;
  t->ValeursParDefaut(h);
  h.Libelle = u"Second";
  t->CreerArticle(h);
  const uint32_t LPremier = t->IndexIdent()->NumeroDeRang(1);
  // A copy taken before any pass, to compare the fields that the promotion must leave alone.
  TypeEntete LAvant = t->Article(LPremier);
  // A main header number of 0, then of a deleted header.
  for (bool LSupprime : {false, true}) {
    SCOPED_TRACE(LSupprime);
    uint32_t LPerdu = 0;
    if (LSupprime) {
      h.Libelle = u"Perdu";
      // h has already served for one creation, so its Ident is cleared before it is used as
      // another new record.
      h.Ident = 0;
      h.OrigineCreation = OCE_Utilisateur;
      LPerdu = t->CreerArticle(h);
    }
    // The first round leaves this header marked as principal. Setting it back to a user header
    // makes the second round start from the same state.
    TypeEntete u = t->Article(LPremier);
    u.OrigineCreation = OCE_Utilisateur;
    t->Modifier(LPremier, u);
    t->SetNumeroEnteteParDefaut(LPerdu);
    // The header is deleted after its number has become the main one, which leaves the base naming
    // an article that no longer exists.
    if (LSupprime) t->DoSupprimer(LPerdu);
    const UString r = Passer(u"TVerificateurEnteteCP");
    EXPECT_NE(r.find(u"Entete principal inexistant"), UString::npos) << VersUtf8(r);
    EXPECT_EQ(t->NumeroEnteteParDefaut(), LPremier);
    const TypeEntete LApres = t->Article(LPremier);
    EXPECT_EQ(LApres.OrigineCreation, OCE_Pre_Principal);
    // Unlike a header created from nothing, a promoted one keeps its own label; only its origin
    // changes.
    EXPECT_EQ(LApres.Libelle, LAvant.Libelle);
    EXPECT_EQ(LApres.TailleR, LAvant.TailleR);
  }
}

// A service that refuses every time: the loop ends at the framework's cap,
// nothing changed.
TEST_F(VerificateursCommunication, EnteteRefuseFinitAuPlafond) {
  essai_structure::SubstituerDouble<IServiceEntete, TEntetesRefusEssai>(&E.Proxies, B(),
                                                                        &E.Journal);
  // Both ways out are closed: neither promoting an existing header nor creating a new one can
  // succeed.
  E.Journal.Echecs = {"Entete.CreerSurModele", "Entete.ModifierSurModele"};
  TXiEntete* t = B()->XiEntete();
  const int32_t LNombre = t->NbArticles();
  t->SetNumeroEnteteParDefaut(0);
  const UString r = Passer(u"TVerificateurEnteteCP");
  // The fault is still there after each refused attempt, so the same message comes back until the
  // cap, exactly as many times as the cap allows.
  EXPECT_EQ(Occurrences(r, u"Impossible de modifier un entete \"utilisateur\" en \"principal\""),
            CNbMaxCorrectionsVerification);
  // The text also gives the cap as a number.
  EXPECT_NE(r.find(U(std::to_string(CNbMaxCorrectionsVerification))), UString::npos);
  EXPECT_EQ(t->NumeroEnteteParDefaut(), 0u);
  EXPECT_EQ(t->NbArticles(), LNombre);
}

// --- Photos and the files' references.

TEST_F(VerificateursCommunication, PhotoSansTitulaireRattacheeALEleveDeSonIdent) {
  const uint32_t e = Eleve(u"DURAND", u"Léa");
  const uint32_t LIdent = B()->XiEleve()->GetIdent(e);
  // The file is named after the pupil's Ident, in a lower-case folder, and no record refers to it
  // yet.
  const uint32_t f =
      Fichier(KGenreFichierExternePhoto, u"eleves\\" + U(std::to_string(LIdent)) + u".jpg");
  // Without COptVerifCorriger the link is reported but not made, so the correcting pass below
  // still finds the fault.
  const UString LVerifie = Passer(u"TVerificateurFichierExterne", COptVerifExplicite);
  // The two spaces after "La photo" are part of the expected text.
  EXPECT_NE(LVerifie.find(u"La photo  " + U(std::to_string(f)) +
                          u" n'est plus reliée à l'élève DURAND Léa"),
            UString::npos)
      << VersUtf8(LVerifie);
  EXPECT_EQ(B()->XiEleve()->Article(e).NumeroFichierExternePhoto, 0u) << "a check changes nothing";

  const UString r = Passer(u"TVerificateurFichierExterne");
  EXPECT_NE(r.find(u"la photo a été rattachée"), UString::npos) << VersUtf8(r);
  EXPECT_EQ(B()->XiEleve()->Article(e).NumeroFichierExternePhoto, f);
  // The photo is attached before the rule on unreferenced files could remove its row.
  EXPECT_TRUE(B()->XiFichierExterne()->ArticleExiste(f));
  // The pupil now refers to the file, so neither the photo rule nor the reference rule has
  // anything left to say.
  EXPECT_EQ(Passer(u"TVerificateurFichierExterne"), u"");
}

struct TCasFichier {
  const char* Nom;
  uint32_t Genre;
  const char16_t* Chemin;
  // The photo rule reports, and its text.
  const char16_t* Photo;
};

// Files that no person can take: the photo rule gives up at once, then the
// unreferenced row goes, its file on disk left alone.
TEST_F(VerificateursCommunication, FichiersSansReferenceSupprimes) {
  // The first two cases are photos in a person's folder, one with an Ident nobody has, one with a
  // name that isn't a number. The last two show that the photo rule needs both the photo kind and
  // such a folder: with either one missing it stays silent.
  const TCasFichier KCas[] = {
      {"photo d'un Ident inconnu", KGenreFichierExternePhoto, u"ELEVES\\999999.jpg",
       u"la photo n'a pu être rattachée : aucune personne"},
      {"photo d'un nom illisible", KGenreFichierExternePhoto, u"Enseignants\\photo.jpg",
       u"la photo n'a pu être rattachée : aucune personne"},
      {"autre genre dans ELEVES", 5, u"ELEVES\\1.jpg", nullptr},
      {"photo hors des dossiers de personnes", KGenreFichierExternePhoto, u"DIVERS\\1.jpg",
       nullptr},
  };
  for (const TCasFichier& c : KCas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t f = Fichier(c.Genre, c.Chemin);
    const UString r = Passer(u"TVerificateurFichierExterne");
    if (c.Photo) {
      // Exactly one message: the rule doesn't try again up to the cap when there is nobody to
      // attach the photo to.
      EXPECT_EQ(Occurrences(r, c.Photo), 1u) << VersUtf8(r);
    } else {
      EXPECT_EQ(r.find(u"La photo"), UString::npos) << VersUtf8(r);
    }
    EXPECT_NE(r.find(u"Fichier externe non referencé"), UString::npos) << VersUtf8(r);
    // The row is gone at the end of each round, so the next case starts without it.
    EXPECT_FALSE(B()->XiFichierExterne()->ArticleExiste(f));
  }
}

TEST_F(VerificateursCommunication, PhotoRefuseeFinitAuPlafond) {
  const uint32_t e = Eleve(u"MARTIN", u"");
  Fichier(KGenreFichierExternePhoto,
          u"ELEVES\\" + U(std::to_string(B()->XiEleve()->GetIdent(e))) + u".jpg");
  // The text must match what the double notes, article number included, so only this pupil's
  // change is refused.
  E.Journal.Echecs = {"Eleve.ModifierSurModele " + std::to_string(e)};
  const UString r = Passer(u"TVerificateurFichierExterne");
  // The text is the verifier's own wording followed by the double's refusal, once per attempt.
  // Only its first 400 characters are printed on failure, since it repeats up to the cap.
  EXPECT_EQ(Occurrences(r, u"suppression impossible refusé par le double"),
            CNbMaxCorrectionsVerification)
      << VersUtf8(r.substr(0, 400));
  EXPECT_NE(r.find(U(std::to_string(CNbMaxCorrectionsVerification))), UString::npos);
  EXPECT_EQ(B()->XiEleve()->Article(e).NumeroFichierExternePhoto, 0u);
  // A refused call is noted all the same, so the journal counts one service call per attempt.
  EXPECT_EQ(E.Journal.De("Eleve.ModifierSurModele").size(), CNbMaxCorrectionsVerification);
}

// With two letters on one file nothing tells which reference is wrong, so the correcting pass
// reports the file and changes neither the file nor the letters.
TEST_F(VerificateursCommunication, FichierReferenceDeuxFoisSignaleSeulement) {
  const uint32_t f = Fichier(3, u"LETTRES\\l.pdf");
  TypeLettreEnvoyee l;
  l.GenreDestinataire = l.GenreCible = GI_Academie;
  l.NumeroFichierExterne = f;
  const uint32_t l1 = B()->XiLettreEnvoyee()->CreerArticle(l);
  // The same record is used for a second letter, so its Ident is cleared first.
  l.Ident = 0;
  const uint32_t l2 = B()->XiLettreEnvoyee()->CreerArticle(l);
  const UString r = Passer(u"TVerificateurFichierExterne");
  // One report for the file, not one for each of the two letters.
  EXPECT_EQ(Occurrences(r, u"Fichier externe trop referencé"), 1u) << VersUtf8(r);
  EXPECT_TRUE(B()->XiFichierExterne()->ArticleExiste(f));
  EXPECT_EQ(B()->XiLettreEnvoyee()->Article(l1).NumeroFichierExterne, f);
  EXPECT_EQ(B()->XiLettreEnvoyee()->Article(l2).NumeroFichierExterne, f);
  // Referenced once: nothing to say.
  B()->XiLettreEnvoyee()->Supprimer(l2);
  EXPECT_EQ(Passer(u"TVerificateurFichierExterne"), u"");
}

// A letter template's file is its reference: a correcting pass keeps it.
TEST_F(VerificateursCommunication, FichierDeModeleDeLettreReference) {
  const uint32_t f = Fichier(2, u"COURRIERS\\modele.cou");
  TypeLettreType m;
  B()->XiLettreType()->ValeursParDefaut(m);
  m.Libelle = u"Modèle";
  m.NumeroFichierExterne = f;
  B()->XiLettreType()->CreerArticle(m);
  // The options are the correcting ones, under which an unreferenced file loses its row, so an
  // empty text and a surviving row show that the template counts as a reference.
  EXPECT_EQ(Passer(u"TVerificateurFichierExterne"), u"");
  EXPECT_TRUE(B()->XiFichierExterne()->ArticleExiste(f));
}

// --- Letters and SMS.

struct TCasLettre {
  const char* Nom;
  TypeGenreIndividu Genre;
  // The recipient, then the target: 0 none, 1 an existing person of the
  // kind's table, 2 a deleted one, 3 a number (kinds without table only).
  int Destinataire;
  // Same codes as for the recipient.
  int Cible;
  // The fault reported, none when the letter stays.
  const char16_t* Faute;
};

TEST_F(VerificateursCommunication, DestinataireEtCibleDesLettres) {
  // A number of 0 is an absent reference, not a broken one. In the faulty cases only one of the
  // two references is broken, so the message shows which of them was checked.
  const TCasLettre KCas[] = {
      {"sans destinataire", GI_Eleve, 0, 0, nullptr},
      {"élève existant", GI_Eleve, 1, 1, nullptr},
      {"élève disparu", GI_Eleve, 2, 0, u"NumeroDestinataire incorrect"},
      {"cible disparue", GI_Eleve, 1, 2, u"NumeroCible incorrect"},
      {"académie: sans table", GI_Academie, 3, 3, nullptr},
      {"personnel d'entreprise: les maîtres de stage", GI_PersonnelEntreprise, 2, 1,
       u"NumeroDestinataire incorrect"},
      {"maître de stage existant", GI_PersonnelEntreprise, 1, 1, nullptr},
  };
  // Counts over all the cases, so that each person gets a name of their own: PERSONNE1 and
  // PERSONNE2 for the second case, PERSONNE3 for the third.
  int LPersonnes = 0;
  for (const TCasLettre& c : KCas) {
    SCOPED_TRACE(c.Nom);
    // Creates the person in the table that the kind refers to: pupils for GI_Eleve, otherwise the
    // internship supervisors. The kind without table never gets here, since its codes are 3.
    auto Personne = [&]() -> uint32_t {
      const UString LNom = u"PERSONNE" + U(std::to_string(++LPersonnes));
      if (c.Genre == GI_Eleve) return Eleve(LNom.c_str(), u"");
      TypeMaitreDeStage m;
      B()->XiMaitreDeStage()->InitialiserArticle(&m);
      m.Nom = LNom;
      m.NumeroAuthentifiant = Login();
      m.NumeroAuthentifiantENT = Login();
      return B()->XiMaitreDeStage()->CreerArticle(m);
    };
    // The two branches are pointers to different table types; the cast gives them their common
    // base. For the kind without table the value goes unused, as nobody is to be deleted.
    TXiClientServeur_* LTable = c.Genre == GI_Eleve
                                    ? static_cast<TXiClientServeur_*>(B()->XiEleve())
                                    : B()->XiMaitreDeStage();
    std::vector<uint32_t> LDisparus;
    auto Numero = [&](int ACode) -> uint32_t {
      if (ACode == 0) return 0;
      if (ACode == 3) return 4000000;
      const uint32_t n = Personne();
      // The deletion is only noted here and carried out once the letter exists.
      if (ACode == 2) LDisparus.push_back(n);
      return n;
    };
    TypeLettreEnvoyee l;
    l.GenreDestinataire = l.GenreCible = c.Genre;
    l.NumeroDestinataire = Numero(c.Destinataire);
    l.NumeroCible = Numero(c.Cible);
    const uint32_t n = B()->XiLettreEnvoyee()->CreerArticle(l);
    // The letter is created while its people still exist, then loses them, as a real reference
    // does when its record is deleted.
    for (uint32_t d : LDisparus) LTable->DoSupprimer(d);
    const UString r = Passer(u"TVerificateurLettreEnvoyeeCP");
    if (c.Faute) {
      EXPECT_NE(r.find(c.Faute), UString::npos) << VersUtf8(r);
      // A broken recipient or target costs the whole letter, unlike a broken template, which is
      // only cleared.
      EXPECT_FALSE(B()->XiLettreEnvoyee()->ArticleExiste(n));
    } else {
      // The letters kept by earlier cases are still in the table and are checked again, so the
      // empty text covers them too.
      EXPECT_EQ(r, u"");
      EXPECT_TRUE(B()->XiLettreEnvoyee()->ArticleExiste(n));
    }
  }
}

TEST_F(VerificateursCommunication, SMSADestinataireDisparuSupprime) {
  const uint32_t e = Eleve(u"SMS", u"");
  TypeSMSEnvoyeCP s;
  s._GenreDestinataire = s._GenreCible = GI_Eleve;
  s.NumeroDestinataire = s.NumeroCible = e;
  s.MvSMID = u"1";
  // Despite its name, this is the SMS that must disappear once its pupil is deleted.
  const uint32_t LGarde = B()->XiSMSEnvoye()->CreerArticle(s);
  s.Ident = 0;
  // A kind without table passes whatever its number.
  s._GenreDestinataire = s._GenreCible = GI_Academie;
  s.NumeroDestinataire = s.NumeroCible = 4000000;
  s.MvSMID = u"2";
  const uint32_t LHorsGenre = B()->XiSMSEnvoye()->CreerArticle(s);
  // While the pupil exists both SMS pass, so the fault found below comes from the deletion alone.
  EXPECT_EQ(Passer(u"TVerificateurSMSEnvoyeCP"), u"");
  B()->XiEleve()->DoSupprimer(e);
  const UString r = Passer(u"TVerificateurSMSEnvoyeCP");
  EXPECT_NE(r.find(u"NumeroDestinataire incorrect"), UString::npos) << VersUtf8(r);
  EXPECT_FALSE(B()->XiSMSEnvoye()->ArticleExiste(LGarde));
  EXPECT_TRUE(B()->XiSMSEnvoye()->ArticleExiste(LHorsGenre));
}

// Optional references are cleared, the record kept.
TEST_F(VerificateursCommunication, ModeleDeLettrePerduMisAZero) {
  TypeLettreType m;
  B()->XiLettreType()->ValeursParDefaut(m);
  m.Libelle = u"Modèle perdu";
  const uint32_t LModele = B()->XiLettreType()->CreerArticle(m);
  TypeLettreEnvoyee l;
  l.GenreDestinataire = l.GenreCible = GI_Academie;
  l.NumeroLettreType = LModele;
  const uint32_t n = B()->XiLettreEnvoyee()->CreerArticle(l);
  B()->XiLettreType()->DoSupprimer(LModele);
  // Only the presence of a report is required, not its wording.
  EXPECT_NE(Passer(u"TVerificateurLettreEnvoyeeCP"), u"");
  // The letter must still exist before its field is read, hence ASSERT.
  ASSERT_TRUE(B()->XiLettreEnvoyee()->ArticleExiste(n));
  EXPECT_EQ(B()->XiLettreEnvoyee()->Article(n).NumeroLettreType, 0u);
  EXPECT_EQ(Passer(u"TVerificateurLettreEnvoyeeCP"), u"");
}

// A pass without bit 1 over faults of every rule here reports them and
// changes no table.
TEST_F(VerificateursCommunication, PasseSansCorrectionNeChangeRien) {
  // This pupil stays and is the one the unattached photo names; the one created further down is
  // deleted to break the letter and the SMS.
  const uint32_t e = Eleve(u"RIEN", u"");
  Fichier(KGenreFichierExternePhoto,
          u"ELEVES\\" + U(std::to_string(B()->XiEleve()->GetIdent(e))) + u".jpg");
  Fichier(5, u"AUTRE\\orphelin.pdf");
  const uint32_t d = Eleve(u"DISPARU", u"");
  Lettre(GI_Eleve, d, d);
  TypeSMSEnvoyeCP s;
  s._GenreDestinataire = s._GenreCible = GI_Eleve;
  s.NumeroDestinataire = s.NumeroCible = d;
  B()->XiSMSEnvoye()->CreerArticle(s);
  // Deleted last among the records, so the letter and the SMS were created with a valid person.
  B()->XiEleve()->DoSupprimer(d);
  B()->XiEntete()->SetNumeroEnteteParDefaut(0);
  // The state is the list of article numbers of each table. It shows rows added or removed but not
  // changed fields, which is why the main header's number and the pupil's photo are checked
  // separately at the end.
  const auto Etat = [&] {
    std::vector<std::vector<uint32_t>> r;
    for (TXiClientServeur_* t : B()->Tables()) r.push_back(t->GetNumerosArticles());
    return r;
  };
  const auto LAvant = Etat();
  // The verifier of the whole base is used here, not a single declared one. Faults of the
  // fixture's other records may therefore appear in the text, and only the presence of the
  // expected ones is tested.
  IPtr<IVerifiable> v = Nouveau<TVerificateurBaseSco>(B(), false);
  IPtr<IErreur> r;
  v->Verifier(CreerOptionsVerification(COptVerifExplicite | COptVerifManuelle), r);
  const UString t = TexteCompletErreur(r);
  for (const char16_t* f : {u"Entete principal inexistant", u"n'est plus reliée à l'élève RIEN",
                            u"Fichier externe non referencé",
                            // A check-only pass leaves the articles with broken
                            // references to the reference section.
                            u"TVerificateurLettreEnvoyeeCP - Article n°1 non vérifié",
                            u"TVerificateurSMSEnvoyeCP - Article n°1 non vérifié"})
    EXPECT_NE(t.find(f), UString::npos) << VersUtf8(f) << "\n" << VersUtf8(t);
  EXPECT_EQ(Etat(), LAvant);
  EXPECT_EQ(B()->XiEntete()->NumeroEnteteParDefaut(), 0u);
  EXPECT_EQ(B()->XiEleve()->Article(e).NumeroFichierExternePhoto, 0u);
  // No change was even attempted: a refused call would have been noted as well.
  EXPECT_TRUE(E.Journal.De("Eleve.ModifierSurModele").empty());
}

}  // namespace
}  // namespace tessaron
