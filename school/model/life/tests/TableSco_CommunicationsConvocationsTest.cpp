// Media, communications and school-life convocations: the twelve predefined
// media, a label once per direction, only users' media changed; the lists of
// communications; a convocation's events, one of each kind, designated by
// kind; a staff member's convocations apart from a teacher's of the same
// number; the masked texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "database/InfosChamps.h"
#include "school/model/life/tests/BaseVieScolaireEssai.h"

namespace tessaron {

namespace table_sco_communications_convocations_test {

using namespace base_vie_scolaire_essai;
using V = std::vector<uint32_t>;

class CommunicationsConvocationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (TXiEssaiSco* t :
         {Base->Eleves, Base->Professeurs, Base->Personnels, Base->Punitions, Base->Retards,
          Base->Absences, Base->LettresEnvoyees, Base->SMSTypes, Base->ObjetsDossier})
      LignesGeneriques(t, 3);
  }
  uint32_t Media(const char16_t* ALibelle, bool AEnvoi,
                 TypeOrigineCreationMedia AOrigine = OCM_Utilisateur) {
    return LigneVS(Base->Medias, [&](TypeMedia& r) {
      r.Libelle = ALibelle;
      r.Envoi = AEnvoi;
      r.OrigineCreation = AOrigine;
    });
  }
  // The twelve media as the initial rows make them.
  void MediasPredefinis() {
    const struct {
      TypeOrigineCreationMedia Origine;
      const char16_t* Libelle;
    } LMedias[] = {{OCM_Pre_Telephone, u"Téléphone"},
                   {OCM_Pre_Lettre, u"Courrier"},
                   {OCM_Pre_Fax, u"Fax"},
                   {OCM_Pre_Mail, u"E-mail"},
                   {OCM_Pre_Entretien, u"Entretien"},
                   {OCM_Pre_SMS, u"SMS"}};
    for (const auto& m : LMedias)
      for (bool e : {true, false}) Media(m.Libelle, e, m.Origine);
  }
  uint32_t Convocation(uint32_t AEleve, TypeGenreIndividuAuteur AGenre, uint32_t AIndividu) {
    return LigneVS(Base->Convocations, [&](TypeConvocationVieScolaire& r) {
      r.NumeroEleve = AEleve;
      r.GenreIndividu = AGenre;
      r.NumeroIndividu = AIndividu;
    });
  }
  uint32_t Evenement(uint32_t AConvocation, TypeGenreConvocationVieScolaire AGenre,
                     uint32_t ANumero) {
    return LigneVS(Base->EvenementsConvocation, [&](TypeConvocationVieScolaireEvenement& r) {
      r.NumeroConvocationVS = AConvocation;
      r.GenreConvocationVS = AGenre;
      r.NumeroGenreVS = ANumero;
    });
  }

  TBaseVieScolaireEssaiPossedee Base;
  TXiMedia* Medias = Base->Medias;
};

TEST_F(CommunicationsConvocationsTest, DouzeMediasPredefinisIntouchables) {
  MediasPredefinis();
  EXPECT_EQ(Medias->NbArticles(), 12);
  const uint32_t LEnvoi = Medias->TrouverPredefini(OCM_Pre_Telephone, true);
  const uint32_t LReception = Medias->TrouverPredefini(OCM_Pre_Telephone, false);
  EXPECT_NE(LEnvoi, LReception);
  EXPECT_EQ(Medias->TrouverParLibelle(u"Téléphone", false), LReception);
  EXPECT_EQ(Medias->TrouverPredefini(OCM_Utilisateur, true), 0u);
  for (uint32_t n = 1; n <= 12; ++n) {
    EXPECT_FALSE(Medias->PeutModifier(n)) << n;
    EXPECT_FALSE(Medias->PeutSupprimer(n)) << n;
  }
  // "Courrier" is taken in both directions; a predefined medium is once per
  // direction.
  EXPECT_THROW(Media(u"Courrier", true), EExceptionCreationImpossible);
  EXPECT_THROW(Media(u"Courrier", false), EExceptionCreationImpossible);
  EXPECT_THROW(Media(u"Portable", true, OCM_Pre_Telephone), EExceptionCreationImpossible);
  const uint32_t LPortable = Media(u"Portable", true);
  EXPECT_NE(Media(u"Portable", false), 0u);
  EXPECT_TRUE(Medias->PeutModifier(LPortable));
  EXPECT_TRUE(Medias->PeutSupprimer(LPortable));
  EXPECT_FALSE(Medias->PeutModifier(999));
  EXPECT_FALSE(Medias->PeutSupprimer(999));
}

TEST_F(CommunicationsConvocationsTest, ListesDesCommunications) {
  MediasPredefinis();
  auto Communication = [&](uint32_t AEleve, TDateTime ADate, uint32_t ALettre, uint32_t AMedia,
                           uint32_t APersonnel) {
    return LigneVS(Base->Communications, [&](TypeCommunication& r) {
      r.NumeroEleve = AEleve;
      r.Date = ADate;
      r.NumeroLettreEnvoyee = ALettre;
      r.NumeroMedia = AMedia;
      r.NumeroPersonnel = APersonnel;
    });
  };
  const uint32_t a = Communication(1, DH(3, 2), 2, 1, 0);
  const uint32_t b = Communication(1, DH(3, 3), 0, 1, 2);
  const uint32_t c = Communication(1, DH(3, 1), 2, 0, 2);
  Communication(2, DH(3, 1), 0, 0, 0);
  // By sent letter, then date.
  EXPECT_EQ(Base->Communications->ListerParEleve(1), (V{b, c, a}));
  EXPECT_EQ(Base->Communications->ListerParLettreEnvoyee(2), (V{a, c}));
  EXPECT_EQ(Base->Communications->ListerParMedia(1), (V{a, b}));
  EXPECT_EQ(Base->Communications->ListerParPersonnel(2), (V{b, c}));
  EXPECT_THROW(Communication(0, DH(3, 1), 0, 0, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Communication(1, DH(3, 1), 0, 13, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Communication(1, DH(3, 1), 9, 0, 0), EExceptionReferencementInvalide);
}

TEST_F(CommunicationsConvocationsTest, UnEvenementDeChaqueGenreParConvocation) {
  const uint32_t c = Convocation(1, GIA_Personnel, 1);
  const uint32_t LPunition = Evenement(c, CVS_Punition, 2);
  const uint32_t LRetard = Evenement(c, CVS_Retard, 3);
  EXPECT_THROW(Evenement(c, CVS_Punition, 3), EExceptionCreationImpossible);
  EXPECT_EQ(Base->EvenementsConvocation->ListerParConvocation(c), (V{LRetard, LPunition}));
  // A behaviour has no event; another convocation names the same lateness.
  const uint32_t d = Convocation(2, GIA_Administratif, 0);
  EXPECT_NE(Evenement(d, CVS_Comportement, 0), 0u);
  const uint32_t LRetard2 = Evenement(d, CVS_Retard, 3);
  EXPECT_EQ(Base->EvenementsConvocation->ListerParEvenement(3, CVS_Retard), (V{LRetard, LRetard2}));
  EXPECT_TRUE(Base->EvenementsConvocation->ListerParEvenement(3, CVS_Absence).empty());
  // An event missing from its kind's table, or a convocation that is none.
  const struct {
    uint32_t Convocation;
    TypeGenreConvocationVieScolaire Genre;
    uint32_t Numero;
  } LRefuses[] = {{d, CVS_Absence, 4},
                  {d, CVS_Observation, 1},
                  {d, CVS_Punition, 9},
                  {0, CVS_Absence, 1},
                  {7, CVS_Absence, 1}};
  for (const auto& x : LRefuses)
    EXPECT_THROW(Evenement(x.Convocation, x.Genre, x.Numero), EExceptionReferencementInvalide)
        << x.Convocation << " " << int(x.Genre) << " " << x.Numero;
  // A convocation whose events remain cannot be deleted.
  EXPECT_THROW(Base->Convocations->Supprimer(c), EExceptionReferencementArticleSurSuppression);
}

TEST_F(CommunicationsConvocationsTest, ConvocationsDUnPersonnelPasDUnProfesseur) {
  const uint32_t a = Convocation(1, GIA_Personnel, 2);
  Convocation(1, GIA_Professeur, 2);
  const uint32_t b = Convocation(2, GIA_Personnel, 2);
  EXPECT_EQ(Base->Convocations->ListerParPersonnel(2), (V{a, b}));
  EXPECT_EQ(Base->Convocations->ListerParEleve(2), V{b});
  EXPECT_THROW(Convocation(1, GIA_Professeur, 7), EExceptionReferencementInvalide);
  EXPECT_THROW(Convocation(0, GIA_Personnel, 1), EExceptionReferencementInvalide);
  const uint32_t o = LigneVS(Base->Convocations, [&](TypeConvocationVieScolaire& r) {
    r.NumeroEleve = 3;
    r.NumeroObjetDossier = 2;
  });
  EXPECT_EQ(Base->Convocations->ListerParObjetDossier(2), V{o});
}

TEST_F(CommunicationsConvocationsTest, LesTextesPersonnelsSontMasques) {
  const uint32_t n = LigneVS(Base->Communications, [&](TypeCommunication& r) {
    r.NumeroEleve = 1;
    r.Interlocuteur = u"Mme Dupont";
    r.Commentaire = u"Divorce en cours";
  });
  const uint32_t c = LigneVS(Base->Convocations, [&](TypeConvocationVieScolaire& r) {
    r.NumeroEleve = 1;
    r.Commentaire = u"Violence";
  });
  const struct {
    const TInfosChamps* Infos;
    const void* Ligne;
    const char16_t* Champ;
    bool Masque;
  } LCas[] = {
      {&Base->Communications->GetInfosChamps(), &Base->Communications->Article(n), u"Interlocuteur",
       true},
      {&Base->Communications->GetInfosChamps(), &Base->Communications->Article(n), u"Commentaire",
       true},
      {&Base->Communications->GetInfosChamps(), &Base->Communications->Article(n), u"NumeroEleve",
       false},
      {&Base->Convocations->GetInfosChamps(), &Base->Convocations->Article(c), u"Commentaire",
       true},
  };
  for (const auto& x : LCas) {
    UString v;
    x.Infos->GetInfoChamp(x.Champ)->StrContenuChamp(x.Ligne, v);
    EXPECT_EQ(v == TexteValeurMasquee, x.Masque) << VersUtf8(x.Champ) << ": " << VersUtf8(v);
  }
}

}  // namespace table_sco_communications_convocations_test

}  // namespace tessaron
