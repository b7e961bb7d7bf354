// Homework and progression verifiers: homework outside the year deleted
// with its files through the homework service (a refusal reported and the
// homework left), a root folder of order 0 put after the last, and a
// progression's ownership refused every time ending at the cap.
#include <gtest/gtest.h>

#include "school/interfaces/grading/ServiceSco_DossierProgression.h"
#include "school/interfaces/grading/ServiceSco_RelationProgressionProfesseur.h"
#include "school/interfaces/grading/ServiceSco_TravailAFaire.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/verification/tests/NotationEssai.h"

namespace tessaron {
namespace essai_notation_verifiee {
namespace {

class TTravauxEssai : public TDouble, public TNonApplicable_IServiceTravailAFaire {
 public:
  TS_CLASSE(TTravauxEssai, TDouble)
  TS_INTERFACES(IServiceTravailAFaire)
  using TDouble::TDouble;
  void Supprimer(uint32_t n, bool f) override {
    J->Noter("Travail.Supprimer " + N(n) + (f ? " fichiers" : ""));
    B->XiTravailAFaire()->DoSupprimer(n);
  }
};

class TDossiersEssai : public TDouble, public TNonApplicable_IServiceDossierProgression {
 public:
  TS_CLASSE(TDossiersEssai, TDouble)
  TS_INTERFACES(IServiceDossierProgression)
  using TDouble::TDouble;
  void ModifierOrdre(uint32_t n, int32_t o, bool) override {
    J->Noter("Dossier.ModifierOrdre " + N(n) + " " + std::to_string(o));
    TypeDossierProgression d = B->XiDossierProgression()->Article(n);
    d.Ordre = o;
    B->XiDossierProgression()->Modifier(n, d);
  }
};

class TProprietesEssai : public TDouble,
                         public TNonApplicable_IServiceRelationProgressionProfesseur {
 public:
  TS_CLASSE(TProprietesEssai, TDouble)
  TS_INTERFACES(IServiceRelationProgressionProfesseur)
  using TDouble::TDouble;
  IPtr<IResultat> ModifierProprieteTableau(std::span<const uint32_t>, bool,
                                           const TypeOptionOperationTableau&) override {
    J->Noter("Propriete.Modifier");
    return nullptr;
  }
};

class VerificateursCahierDeTexte : public TEcoleNotee {
 protected:
  VerificateursCahierDeTexte() {
    Inscrire<IServiceTravailAFaire, TTravauxEssai>();
    Inscrire<IServiceDossierProgression, TDossiersEssai>();
    Inscrire<IServiceRelationProgressionProfesseur, TProprietesEssai>();
  }
  uint32_t Travail(double ADecalageApresAnnee) {
    TypeTravailAFaire t;
    B()->XiTravailAFaire()->ValeursParDefaut(t);
    t.Date = TDateTime(B()->ParametresAnnee()->GetDerniereDate().Valeur + ADecalageApresAnnee);
    return Refs.Creer(B()->XiTravailAFaire(), t);
  }
};

TEST_F(VerificateursCahierDeTexte, TravailHorsAnneeSupprimeAvecSesFichiers) {
  const uint32_t LDedans = Travail(-20);
  const uint32_t LApres = Travail(3);
  const UString t = Regle(u"TVerificateurTravailAFaire", u"VerifierTravauxAFaireHorsAnnee");
  EXPECT_TRUE(Contient(t, u"Le Travail à faire est hors année scolaire")) << VersUtf8(t);
  EXPECT_TRUE(B()->XiTravailAFaire()->ArticleExiste(LDedans));
  EXPECT_FALSE(B()->XiTravailAFaire()->ArticleExiste(LApres));
  EXPECT_EQ(Journal.De("Travail.Supprimer"),
            std::vector<std::string>{"Travail.Supprimer " + std::to_string(LApres) + " fichiers"});
}

// The homework service refuses (a stored file name outside the files
// root): reported once, the homework left.
TEST_F(VerificateursCahierDeTexte, SuppressionRefuseeSignaleeEtTravailLaisse) {
  const uint32_t n = Travail(3);
  Journal.Echecs.insert("Travail.Supprimer " + std::to_string(n) + " fichiers");
  const UString t = Passe(u"TVerificateurTravailAFaire");
  EXPECT_TRUE(Contient(t, u"Travail à faire non supprimé")) << VersUtf8(t);
  EXPECT_FALSE(Contient(t, u"NOMBRE MAXIMUM")) << VersUtf8(t);
  EXPECT_TRUE(B()->XiTravailAFaire()->ArticleExiste(n));
  EXPECT_EQ(Journal.De("Travail.Supprimer").size(), 1u);
}

TEST_F(VerificateursCahierDeTexte, DossierRacineSansOrdreMisApresLeDernier) {
  TypeProgression p;
  B()->XiProgression()->ValeursParDefaut(p);
  p.Titre = u"P";
  const uint32_t LProgression = Refs.Creer(B()->XiProgression(), p);
  std::vector<uint32_t> d;
  for (int32_t o : {1, 4, 0}) {
    TypeDossierProgression r;
    r.NumeroProgression = LProgression;
    r.Titre = U("D" + std::to_string(o));
    r.Ordre = o;
    d.push_back(B()->XiDossierProgression()->CreerArticle(r));
  }
  const UString t =
      Regle(u"TVerificateurDossierProgression", u"VerifierDossierProgressionRacineOrdreNonAssigne");
  EXPECT_TRUE(Contient(t, u"Progression P - Dossier D0")) << VersUtf8(t);
  EXPECT_EQ(B()->XiDossierProgression()->Article(d[2]).Ordre, 5);
}

TEST_F(VerificateursCahierDeTexte, ProprieteToujoursRefuseeFinitAuPlafond) {
  TypeProgression p;
  B()->XiProgression()->ValeursParDefaut(p);
  p.Titre = u"P";
  const uint32_t LProgression = Refs.Creer(B()->XiProgression(), p);
  TypeRelationProgressionProfesseur r;
  r.NumeroProgression = LProgression;
  r.NumeroProfesseur = P1;
  B()->XiRelationProgressionProfesseur()->CreerArticle(r);
  const UString t = Passe(u"TVerificateurProgression");
  EXPECT_TRUE(Contient(t, u"La progression ne possède pas de propriétaire")) << VersUtf8(t);
  EXPECT_TRUE(Contient(t, u"NOMBRE MAXIMUM DE CORRECTIONS ATTEINT")) << VersUtf8(t);
  EXPECT_TRUE(B()->XiProgression()->ArticleExiste(LProgression));
}

}  // namespace
}  // namespace essai_notation_verifiee
}  // namespace tessaron
