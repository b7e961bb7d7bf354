// The verifier of the logins: one holder each (a shared login split by the
// duplicator, an unused one deleted), values in range, the connection kind
// of the holder's table, no empty password of the product's own kind.
#include <memory>

#include "database/Ressources.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/OutilsChaine.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_MaitreDeStage.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/queries/people/RequetesAuthentifiant.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/DuplicateurAuthentifiant.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

TS_RESOURCESTRING(RS_AuthTropReference,
                  u"Article est trop référencé !!! Il faut penser à mettre dans le "
                  u"modiferAuthentifiant des tables référencantes pour empêcher le "
                  u"multireferencement");
TS_RESOURCESTRING(RS_AuthNonReference, u"Article n'est pas référencé !!!");
TS_RESOURCESTRING(RS_AuthNomsRefuses,
                  u"Nom refusé %d fois : %s numéro %d garde son nouvel authentifiant");
TS_RESOURCESTRING(RS_AuthIncoherent, u"Auhtentifiant avec valeurs incohérentes");
TS_RESOURCESTRING(RS_AuthGenreConnexion, u"Auhtentifiant incorrecte (GenreConnexion)");
TS_RESOURCESTRING(RS_AuthMDPVide, u"Le mot de passe Nebrix est vide.");

namespace {

TXiAuthentifiant* Logins(TVerificationUnitaire* v) {
  return static_cast<TXiAuthentifiant*>(v->XiObj());
}

// One holder each.
class TVerificateurUnSeulReferencementDeAuthentifiant : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurUnSeulReferencementDeAuthentifiant, TVerificationArticleSco)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (!FXiObj->ArticleExiste(n)) return;
    FNbreReferencants = FXiObj->NbReferencements(n);
    if (FNbreReferencants > 1)
      AErreur = GenerationErreurStandard(Charger(RS_AuthTropReference), n);
    else if (FNbreReferencants == 0)
      AErreur = GenerationErreurStandard(Charger(RS_AuthNonReference), n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (FNbreReferencants == 1) {
      AOptions.SetInterrompu(false);
      return;
    }
    AOptions.SetInterrompu(true);
    if (FNbreReferencants > 1) {
      FDuplicateur.DupliquerLAuthentifiant(n, FBaseSco);
      // Holders named by table and number: no login or password here.
      UString t;
      for (const auto& h : FDuplicateur.TitulairesABout()) {
        if (!t.empty()) t += u"\r\n";
        t += Format(RS_AuthNomsRefuses, {CNbMaxEssaisNomAuthentifiant, UString(h.Table), h.Numero});
      }
      if (!t.empty()) AErreur = Nouveau<TErreur>(t);
    } else {
      ServiceRequis<IServiceAuthentifiant>(FBaseXi)->Supprimer(n);
    }
  }

 private:
  int32_t FNbreReferencants = 0;
  TDuplicateurAuthentifiant FDuplicateur;
};

// Enumerations and the date of the password in range.
class TVerificateurCoherenceAuthentifiant : public TVerificationArticleScoCorrectionModification {
 public:
  TS_CLASSE(TVerificateurCoherenceAuthentifiant, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeAuthentifiant a;
    if (!Logins(this)->Lire(n, a)) return;
    if (uint8_t(a.GenreAuthentifiant) < 6 && uint8_t(a.GenreConnexion) < 5 &&
        uint8_t(a.GenreModifMDP) < 3 && a.DateModifMDP <= Borne())
      return;
    AErreur = GenerationErreurStandard(Charger(RS_AuthIncoherent), n);
  }
  void CorrigerArticle(void* AArticle) override {
    auto& a = *static_cast<TypeAuthentifiant*>(AArticle);
    if (uint8_t(a.GenreModifMDP) > 2) a.GenreModifMDP = TMMDP_Initialisation;
    if (a.DateModifMDP > Borne()) a.DateModifMDP = HeureCouranteModele();
  }

 private:
  static double Borne() { return HeureCouranteModele() + 365000.0; }
};

// The holder tables of each connection kind, in the order searched.
struct TTablesConnexion {
  TypeGenreConnexion Connexion;
  std::vector<TXiClientServeur_*> Tables;
};
std::vector<TTablesConnexion> TablesParConnexion(TBaseXiSco* b) {
  return {{GConnex_PersonnelProfs, {b->XiProfesseur(), b->XiPersonnel()}},
          {GConnex_Resp, {b->XiResponsable()}},
          {GConnex_Eleves, {b->XiEleve()}},
          {GConnex_MaitresStages, {b->XiMaitreDeStage()}},
          {GConnex_Academie, {b->XiInspecteurPedagogique()}}};
}

class TVerificateurTestCoherenceGenreConnexionDeAuthentifiant
    : public TVerificationArticleScoCorrectionModification {
 public:
  TS_CLASSE(TVerificateurTestCoherenceGenreConnexionDeAuthentifiant,
            TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeAuthentifiant a;
    if (!Logins(this)->Lire(n, a) || FXiObj->NbReferencements(n) != 1) return;
    for (const TTablesConnexion& k : TablesParConnexion(FBaseSco))
      for (TXiClientServeur_* t : k.Tables) {
        if (FXiObj->ListeReferencants(n, t).empty()) continue;
        if (a.GenreConnexion == k.Connexion) return;
        FGenreConnexionValid = k.Connexion;
        AErreur = GenerationErreurStandard(Charger(RS_AuthGenreConnexion), n);
        return;
      }
  }
  void CorrigerArticle(void* AArticle) override {
    static_cast<TypeAuthentifiant*>(AArticle)->GenreConnexion = FGenreConnexionValid;
  }

 private:
  TypeGenreConnexion FGenreConnexionValid = GConnex_PersonnelProfs;
};

class TVerificateurMDPNebrixVideAuthentifiant
    : public TVerificationArticleScoCorrectionModificationAvecNumero {
 public:
  TS_CLASSE(TVerificateurMDPNebrixVideAuthentifiant,
            TVerificationArticleScoCorrectionModificationAvecNumero)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeAuthentifiant a;
    if (!Logins(this)->Lire(n, a) || a.GenreAuthentifiant != GAut_Nebrix) return;
    if (!Rogner(a.MotDePasse.GetEnClair()).empty()) return;
    AErreur = GenerationErreurStandard(Charger(RS_AuthMDPVide), n);
  }
  bool CorrigerArticleNumero(void* AArticle, uint32_t n) override {
    auto& a = *static_cast<TypeAuthentifiant*>(AArticle);
    if (a.GenreAuthentifiant != GAut_Nebrix) return true;
    TRequetesAuthentifiant* q = nullptr;
    switch (a.GenreConnexion) {
      case GConnex_PersonnelProfs:
        if (!FXiObj->ListeReferencants(n, FBaseSco->XiProfesseur()).empty())
          q = FBaseSco->RequetesAuthentifiantProfesseur();
        else if (!FXiObj->ListeReferencants(n, FBaseSco->XiPersonnel()).empty())
          q = FBaseSco->RequetesAuthentifiantPersonnel();
        break;
      case GConnex_Resp:
        q = FBaseSco->RequetesAuthentifiantResponsable();
        break;
      case GConnex_Eleves:
        q = FBaseSco->RequetesAuthentifiantEleve();
        break;
      case GConnex_MaitresStages:
        q = FBaseSco->RequetesAuthentifiantMaitreDeStage();
        break;
      case GConnex_Academie:
        q = FBaseSco->RequetesAuthentifiantInspecteur();
        break;
      default:
        break;
    }
    if (q != nullptr) q->GenererMotDePasse(GAut_Nebrix, a.MotDePasse);
    return true;
  }
};

const TDeclarationVerificateur& VerificateurAuthentifiant() {
  static const TDeclarationVerificateur d{
      u"TVerificateurAuthentifiant",
      u"TXiAuthentifiant",
      {},
      {&FabriquerVerification<TVerificateurUnSeulReferencementDeAuthentifiant>,
       &FabriquerVerification<TVerificateurCoherenceAuthentifiant>,
       &FabriquerVerification<TVerificateurTestCoherenceGenreConnexionDeAuthentifiant>,
       &FabriquerVerification<TVerificateurMDPNebrixVideAuthentifiant>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurAuthentifiant);

}  // namespace

TS_DECLARER_VERIFICATION_SEULE(TVerificateurAuthentifiant,
                               VerifierLesReferencementsDesAuthentifiants,
                               TVerificateurUnSeulReferencementDeAuthentifiant);

}  // namespace tessaron
