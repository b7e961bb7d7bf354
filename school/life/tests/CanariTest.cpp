// A canary pupil (a name, a birth date, contact details, logins and a
// password, an infirmary visit and a medical record no other test uses)
// taken through the failures of the pupils', contact details' and infirmary
// services: its personal and health data reach no exception text, no journal
// line and no dump of the rows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "database/InfosChamps.h"
#include "essais/NetBaseTransEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "school/interfaces/life/ServiceSco_DossierMedical.h"
#include "school/interfaces/life/ServiceSco_InternetInfosDiverses.h"
#include "school/interfaces/life/ServiceSco_InternetReponseQuest.h"
#include "school/interfaces/life/ServiceSco_LettreEnvoyee.h"
#include "school/interfaces/life/ServiceSco_MemoEleve.h"
#include "school/interfaces/life/ServiceSco_ObservationIndividuEleve.h"
#include "school/interfaces/life/ServiceSco_PassageInfirmerie.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/life/PhotosEleve.h"
#include "school/life/tests/EleveEssai.h"
#include "school/life/tests/RetenuesEssai.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/life/TableSco_DossierMedical.h"
#include "school/model/life/TableSco_MemoEleve.h"
#include "school/model/life/TableSco_Observation.h"
#include "school/model/life/TablesScoCourriers.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TablesScoAuthentifiants.h"

namespace tessaron {
namespace test_canari {

using essai_vie_scolaire::TVieScolaireEssai;

TEST(Canari, AucuneDonneePersonnelleDansLesTextes) {
  // Registered before the calls under test, so the lines they journal are kept in Lignes and can
  // be searched at the end.
  IPtr<essai::TJournauxTransEssai> LJournaux = Nouveau<essai::TJournauxTransEssai>();
  TInscriptionExtensions LInscription(IJournauxEvenements::IID, LJournaux);
  TVieScolaireEssai E;
  // The whole part of the birth date 31415.5 is listed too, so a date printed as a plain number is
  // caught as well as the names.
  const std::vector<UString> KCanari = {
      u"Xqzwyvk",    u"Brunehaut",         u"31415",         u"Ruelle du Canari",
      u"0699887766", u"canari@exemple.fr", u"Canari tousse", u"Canari asthmatique",
      u"canari.sso", u"Canari-Mdp-7"};
  const uint32_t n = E.Creer(u"Xqzwyvk", u"Brunehaut", 31415.5);
  TypeCoordonnees c;
  E.Base->XiCoordonnees()->ValeursParDefaut(c);
  c.Adresse1 = u"Ruelle du Canari";
  c.Email = u"canari@exemple.fr";
  c.TelephonePortable = {u"", u"0699887766"};
  uint32_t k = 0;
  E.Service<IServiceCoordonnees>()->CreerSurModele(c, k);
  // Ties the contact details to the canary, which is what makes the later attempt to give them to
  // another pupil fail.
  E.Eleves()->ModifierCoordonnees(n, k, false);

  std::vector<UString> LTextes;
  // Runs a call that has to be refused and keeps its message. A call that goes through is reported
  // by ADD_FAILURE, which does not stop the test, so the remaining failures are still tried.
  auto Echec = [&](const std::function<void()>& AAppel) {
    try {
      AAppel();
      ADD_FAILURE() << "accepté";
    } catch (const std::exception& x) {
      LTextes.push_back(MessageDe(x));
    }
  };
  // The same identity again, another pupil's logins, its contact details
  // taken by another, a historic namesake that cannot come back.
  Echec([&] { E.Creer(u"Xqzwyvk", u"Brunehaut", 31415.5); });
  Echec([&] {
    // Works on a copy of the row, so the refused change can reach the table through the service
    // alone.
    TypeEleve m = E.Eleve(n);
    m.NumeroAuthentifiantCAS = 9;
    E.Eleves()->ModifierSurModele(n, m, true, false, false, false, false);
  });
  const uint32_t LAutre = E.Creer(u"Autre");
  Echec([&] { E.Eleves()->ModifierCoordonnees(LAutre, k, false); });
  // A letter about the canary whose file name is refused, and its row's dump.
  TFluxSerialisable LFlux;
  const TFluxSerialisable* LDocument = &LFlux;
  uint32_t LLettre = 0;
  Echec([&] {
    // File name, recipient and target all carry the canary, so a message quoting one of these
    // arguments would be caught.
    E.Service<IServiceLettreEnvoyee>()->Creer(
        u"Xqzwyvk/Brunehaut.doc", LDocument, GI_Responsable, u"Xqzwyvk", 0, GI_Eleve, u"Brunehaut",
        u"", n, CM_Absence, 45000, u"", 0, 0, {}, PCV_NEBRIX, LLettre);
  });
  // The refused letter gives no row to dump, so a record with the same names is filled in memory
  // instead.
  TypeLettreEnvoyee LEnvoi;
  E.Base->XiLettreEnvoyee()->ValeursParDefaut(LEnvoi);
  LEnvoi.NomDestinataire = u"Xqzwyvk";
  LEnvoi.NomCible = u"Brunehaut";
  // The field descriptor is found by name and writes the text of that field from the record whose
  // address it is given.
  for (const char16_t* f : {u"NomDestinataire", u"NomCible"}) {
    UString v;
    E.Base->XiLettreEnvoyee()->GetInfosChamps().GetInfoChamp(f)->StrContenuChamp(&LEnvoi, v);
    LTextes.push_back(v);
  }
  // Its single-sign-on login taken by another; its password.
  TypeLoginChiffre LSso;
  LSso.SetEnClair(u"canari.sso");
  // The canary must take the login first; the same value is refused to the other pupil on the next
  // line. The IManuel login below follows the same two steps.
  E.Eleves()->ModifierLoginCAS(n, LSso);
  Echec([&] { E.Eleves()->ModifierLoginCAS(LAutre, LSso); });
  E.Eleves()->ModifierAuthentifiantIManuel(n, LSso);
  Echec([&] { E.Eleves()->ModifierAuthentifiantIManuel(LAutre, LSso); });
  TypeMotDePasseChiffre LMdp;
  LMdp.SetEnClair(u"Canari-Mdp-7");
  // Accepted, not refused: the password is stored so that the dumps of the login rows further down
  // have something to hide.
  E.Eleves()->ModifierMotDePasse(n, LMdp, false);
  // A photo past the limit.
  auto Photo = [&](uint32_t AEleve, int64_t ATaille) {
    TFluxSerialisable LOctets;
    // The content does not matter for the limit, so one repeated byte fills the requested size.
    const std::vector<uint8_t> v(size_t(ATaille), 7);
    LOctets.Write(v.data(), ATaille);
    const TFluxSerialisable* p = &LOctets;
    E.Eleves()->AffecterPhoto(AEleve, p);
  };
  // One byte past KTailleMaxPhotoEleve.
  Echec([&] { Photo(n, KTailleMaxPhotoEleve + 1); });
  TypeEleveHistorique h;
  E.Base->XiEleveHistorique()->ValeursParDefaut(h);
  h.Nom = u"Xqzwyvk";
  h.Prenom = u"Brunehaut";
  h.DateDeNaissance = 31415.5;
  // Written straight into the table with the identity of the live canary, so bringing it back
  // collides with that pupil.
  const uint32_t LHistorique = E.Base->XiEleveHistorique()->CreerArticle(h);
  // Called outside Echec: with OOT_ContinuerSiErreur the failure of this entry is not thrown but
  // leaves a journal line, whose text is collected below.
  E.Eleves()->ReintegrerLesAnciensEleves(std::vector<uint32_t>{LHistorique}, OOT_ContinuerSiErreur);
  // An assertion that stops the test, because the last copy of the journal starts at the second
  // line and needs this first one to exist.
  ASSERT_EQ(LJournaux->Lignes.size(), 1u);
  LTextes.insert(LTextes.end(), LJournaux->Lignes.begin(), LJournaux->Lignes.end());
  // The dumps of the rows.
  for (const char16_t* f : {u"Nom", u"Prenom", u"InfoNaissance"}) {
    // Reads the row the service stored, with the canary's real name and birth data in it.
    UString v;
    E.Base->XiEleve()->GetInfosChamps().GetInfoChamp(f)->StrContenuChamp(&E.Eleve(n), v);
    LTextes.push_back(v);
  }
  for (const char16_t* f : {u"Adresse1", u"Email", u"TelephonePortable"}) {
    UString v;
    E.Base->XiCoordonnees()->GetInfosChamps().GetInfoChamp(f)->StrContenuChamp(
        &E.Base->XiCoordonnees()->Article(k), v);
    LTextes.push_back(v);
  }
  // A visit and a medical record: the same visit again, the record's
  // comment, their dumps; no journal line.
  TypePassageInfirmerie p;
  E.Base->XiPassageInfirmerie()->ValeursParDefaut(p);
  p.NumeroEleve = n;
  p.HeureDepart = 45000.5;
  p.HeureRetour = 45000.6;
  p.Commentaire = u"Canari tousse";
  uint32_t v = 0;
  // This first visit must be accepted: the refusal that follows comes from entering the identical
  // one a second time.
  E.Service<IServicePassageInfirmerie>()->CreerSurModele(p, v);
  Echec([&] {
    uint32_t LDouble = 0;
    E.Service<IServicePassageInfirmerie>()->CreerSurModele(p, LDouble);
  });
  // Visit v exists, so what is refused here is the number 99999.
  Echec([&] { E.Service<IServicePassageInfirmerie>()->ModifierAccompagnateur(v, 99999); });
  uint32_t d = 0;
  // The record is created empty and receives its text through ModifierCommentaire, so the canary
  // passes through a successful change before the refused one.
  E.Service<IServiceDossierMedical>()->Creer(u"", d);
  E.Service<IServiceDossierMedical>()->ModifierCommentaire(d, u"Canari asthmatique");
  E.Eleves()->ModifierDossierMedical(n, d);
  // The number d + 1000 is refused, while the health text travels as an argument that a careless
  // message could quote.
  Echec([&] {
    E.Service<IServiceDossierMedical>()->ModifierCommentaire(d + 1000, u"Canari asthmatique");
  });
  E.Service<IServiceDossierMedical>()->Supprimer(d);
  E.Service<IServicePassageInfirmerie>()->Supprimer(v);
  // Still the single line of the failed return: neither the refusals nor the changes and deletions
  // of health data have added one.
  EXPECT_EQ(LJournaux->Lignes.size(), 1u);
  {
    // Both rows were deleted just above, so the dumps use p, still in memory, and a fresh record
    // with the same comment.
    UString t;
    E.Base->XiPassageInfirmerie()
        ->GetInfosChamps()
        .GetInfoChamp(u"Commentaire")
        ->StrContenuChamp(&p, t);
    LTextes.push_back(t);
    TypeDossierMedical m;
    m.Commentaire = u"Canari asthmatique";
    E.Base->XiDossierMedical()
        ->GetInfosChamps()
        .GetInfoChamp(u"Commentaire")
        ->StrContenuChamp(&m, t);
    LTextes.push_back(t);
  }
  // The pupil points to two login rows, the ordinary one and the single-sign-on one; login and
  // password are dumped for both.
  for (uint32_t a : {E.Eleve(n).NumeroAuthentifiant, E.Eleve(n).NumeroAuthentifiantCAS})
    for (const char16_t* f : {u"Login", u"MotDePasse"}) {
      UString v;
      E.Base->XiAuthentifiant()->GetInfosChamps().GetInfoChamp(f)->StrContenuChamp(
          &E.Base->XiAuthentifiant()->Article(a), v);
      LTextes.push_back(v);
    }
  // Skips the first line, which was copied earlier, and takes those added since, if there are any.
  LTextes.insert(LTextes.end(), LJournaux->Lignes.begin() + 1, LJournaux->Lignes.end());
  // Crosses each collected text with each canary string; the offending text is printed on failure.
  for (const UString& t : LTextes)
    for (const UString& x : KCanari) EXPECT_EQ(t.find(x), UString::npos) << VersUtf8(t);
}

// A canary pupil's detentions: the refusals of its entries, the messages
// shown and the dumps of its occurrences carry none of its data.
TEST(Canari, RetenuesSansDonneePersonnelle) {
  IPtr<essai::TJournauxTransEssai> LJournaux = Nouveau<essai::TJournauxTransEssai>();
  TInscriptionExtensions LInscription(IJournauxEvenements::IID, LJournaux);
  essai_retenues::TEcoleRetenues E;
  const std::vector<UString> KCanari = {u"Xqzwyvk", u"Brunehaut", u"Ruelle du Canari"};
  // The fixture's own pupil is renamed through a copy of its row, so the punishments already tied
  // to it now belong to the canary.
  TypeEleve e = E.B()->XiEleve()->Article(E.Eleve);
  e.Nom = u"Xqzwyvk";
  e.Prenom = u"Brunehaut";
  E.B()->XiEleve()->Modifier(E.Eleve, e);
  const int h = E.Premiere();
  // Takes 14 and h + 1 for P2; the first refusal below asks for the same slot for P1.
  const uint32_t o = E.Occurrence(E.P2, 14, h + 1, 60);
  // Puts a canary text in the occurrence, whose comment field is dumped at the end.
  E.S()->ModifierCommentaire(o, u"Ruelle du Canari");
  // Gives PAutre its one permitted session, so that the second entry for it below is refused.
  E.Occurrence(E.PAutre, 15, h + 1, 240);
  std::vector<UString> LTextes;
  auto Echec = [&](const std::function<void()>& AAppel) {
    try {
      AAppel();
      ADD_FAILURE() << "accepté";
    } catch (const std::exception& x) {
      LTextes.push_back(MessageDe(x));
    }
  };
  Echec([&] { E.Saisir(E.P1, 14, h + 1, 30); });      // another punishment's
  Echec([&] { E.Saisir(E.PAutre, 15, h + 2, 60); });  // one session only
  Echec([&] { E.Saisir(E.P1, 6, h + 1, 30); });       // before the request
  // Runs outside Echec, so an exception here would fail the test; what it shows to the user is
  // read from E.Messages next.
  TUtilitaireScoSaisieProgrammationRetenue::ValiderSaisieProgrammation(E.B(), E.P2, o, uint32_t(9),
                                                                       true);
  // The messages are kept as UTF-8 and are converted so that they can be searched like the other
  // texts.
  for (const std::string& m : E.Messages) LTextes.push_back(DepuisUtf8(m));
  LTextes.insert(LTextes.end(), LJournaux->Lignes.begin(), LJournaux->Lignes.end());
  UString v;
  E.T()->GetInfosChamps().GetInfoChamp(u"Commentaire")->StrContenuChamp(&E.T()->Article(o), v);
  LTextes.push_back(v);
  // Three refusals and one dump make at least four texts; without this check an empty list would
  // pass the search below.
  EXPECT_GE(LTextes.size(), 4u);
  for (const UString& t : LTextes)
    for (const UString& x : KCanari) EXPECT_EQ(t.find(x), UString::npos) << VersUtf8(t);
}

// A memo's text, an observation's comment and an answer taken through
// refused calls: they reach no exception text, no journal line and no dump.
TEST(Canari, TextesDesMemosObservationsEtReponses) {
  IPtr<essai::TJournauxTransEssai> LJournaux = Nouveau<essai::TJournauxTransEssai>();
  TInscriptionExtensions LInscription(IJournauxEvenements::IID, LJournaux);
  TVieScolaireEssai E;
  // Shares nothing with the pupil's name Canari, so a message naming the pupil does not count as a
  // leak of the text.
  const UString KCanari = u"Zyxwqpmemo";
  const uint32_t e = E.Creer(u"Canari");
  IPtr<IServiceMemoEleve> sm = E.Service<IServiceMemoEleve>();
  uint32_t LMemo = 0, n = 0;
  // This memo is accepted and gives the row whose text is dumped at the end.
  sm->Creer(45000, e, KCanari, GIA_Administratif, 0, LMemo);
  std::vector<UString> LTextes;
  auto Echec = [&](const std::function<void()>& AAppel) {
    try {
      AAppel();
      ADD_FAILURE() << "accepté";
    } catch (const std::exception& x) {
      LTextes.push_back(MessageDe(x));
    }
  };
  // The pupil's number e + 99 is refused while the text is the canary; n is a mere receiver, never
  // read.
  Echec([&] { sm->Creer(45000, e + 99, KCanari, GIA_Administratif, 0, n); });
  Echec([&] { sm->ModifierTexte(LMemo + 99, KCanari, GIA_Administratif, 0); });
  TypeObservationIndividuEleve o;
  o.NumeroEleve = e + 99;
  // The comment is set on a record with an unknown pupil, so it goes through the service's refusal
  // without being stored.
  o.Commentaire = KCanari;
  Echec([&] { E.Service<IServiceObservationIndividuEleve>()->CreerSurModele(o, n); });
  Echec([&] {
    // Pupil e exists and the answer's text is the canary, so a message that quoted its arguments
    // would show it.
    E.Service<IServiceInternetReponseQuest>()->Creer(99, e, 45000, TypeDomaineHebdomadaire{},
                                                     KCanari, false, n);
  });
  LTextes.insert(LTextes.end(), LJournaux->Lignes.begin(), LJournaux->Lignes.end());
  // The one text here that comes from a stored row; the others come from refusals or the journal.
  UString v;
  E.Base->XiMemoEleve()->GetInfosChamps().GetInfoChamp(u"Texte")->StrContenuChamp(
      &E.Base->XiMemoEleve()->Article(LMemo), v);
  LTextes.push_back(v);
  for (const UString& t : LTextes) EXPECT_EQ(t.find(KCanari), UString::npos) << VersUtf8(t);
}

}  // namespace test_canari
}  // namespace tessaron
