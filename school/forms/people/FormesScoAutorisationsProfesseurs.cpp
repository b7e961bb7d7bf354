// The stored form of the teachers' rights profiles, with their initial
// profiles.
#include "school/forms/people/FormesScoAutorisationsProfesseurs.h"

#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/structure/FormesScoNiveauxAlternancesOutils.h"
#include "school/interfaces/people/ServiceSco_AutorisationProfesseur.h"
#include "school/model/people/I_ConversionDroitProfDeKIV.h"
#include "school/model/people/TableSco_AutorisationProfesseur.h"

namespace tessaron {

TS_RESOURCESTRING(RS_OrigineProfilHorsLimites, u"OrigineCreation hors limites : %d");
TS_RESOURCESTRING(RS_LibelleProfil1, u"Profil 1");
TS_RESOURCESTRING(RS_LibelleProfil2, u"Profil 2");

TypeOrigineCreationAutorisationProfesseur OrigineAutorisationProfesseur(TNetXi& AForme,
                                                                        uint32_t AOrigine,
                                                                        IPtr<IErreur>& AErreur) {
  if (AOrigine <= OCAPr_Pre_Profil2)
    return static_cast<TypeOrigineCreationAutorisationProfesseur>(AOrigine);
  AForme.ErreurConversionLecture(AErreur, Format(RS_OrigineProfilHorsLimites, {int64_t{AOrigine}}));
  return OCAPr_Utilisateur;
}

void InitialiserAutorisationsDOrigine(TypeAutorisationProfesseur& AProfil) {
  TypeAutorisationProfesseur& r = AProfil;
  TXiAutorisationProfesseur::InitialiserAutorisations(r);
  if (r.OrigineCreation != OCAPr_Pre_Profil2) return;
  r.AutModeEnseignant.AccesServiceAutreProfs = true;
  r.AutModeEnseignant.AccesToutBulletin = true;
  r.AutModeEnseignant.MasquerAppreciation = false;
  for (TypeAutorisationProfPrincipal* pp :
       {&r.AutTulvanex.AutProfPrincipal, &r.AutModeEnseignant.AutProfPrincipal,
        &r.AutInternet.AutProfPrincipal})
    TXiAutorisationProfesseur::AutorisationProfPrincipalParDefaut(*pp);
}

// --- AUTORISATIONPROFESSEUR

void TNetAutorisationProfesseur::ApresConversionDepuisNet(const TypeNetAutorisationProfesseur& s,
                                                          TypeAutorisationProfesseur& m,
                                                          IPtr<IErreur>& e, int32_t) {
  m.OrigineCreation = OrigineAutorisationProfesseur(*this, s.OrigineCreation, e);
}

void TNetAutorisationProfesseur::ApresConversionVersNet(const TypeAutorisationProfesseur& m,
                                                        TypeNetAutorisationProfesseur& s,
                                                        IPtr<IErreur>&, uint32_t, int32_t) {
  s.OrigineCreation = m.OrigineCreation;
}

namespace {

const TypeVersion KV16AC{16, 0, 0, 0};

// --- Creators.

// The two predefined profiles. A user's profile of the same label is given
// the key through the service even when the creator only looks up.
class TGestionnaireArticlesInitiauxAutorisationProfesseur
    : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    Profil(OCAPr_Pre_Profil1, Charger(RS_LibelleProfil1), ARechercheSeule);
    Profil(OCAPr_Pre_Profil2, Charger(RS_LibelleProfil2), ARechercheSeule);
  }

 private:
  void Profil(TypeOrigineCreationAutorisationProfesseur AOrigine, const UString& ALibelle,
              bool ARechercheSeule) {
    TXiAutorisationProfesseur* t = FBaseXiSco->XiAutorisationProfesseur();
    if (t->GetNumeroStd(AOrigine) != 0) return;
    try {
      uint32_t LParLibelle = 0;
      for (int32_t i = 1; i <= t->NbArticles() && LParLibelle == 0; ++i) {
        const TypeAutorisationProfesseur* r = t->TrouverArticle(t->NumeroDeRang(i));
        if (r && r->Libelle == ALibelle) LParLibelle = t->NumeroDeRang(i);
      }
      if (LParLibelle != 0) {
        TypeAutorisationProfesseur r;
        t->Lire(LParLibelle, r);
        r.OrigineCreation = AOrigine;
        if (auto s = Service<IServiceAutorisationProfesseur>(FBaseXiSco))
          s->ModifierSurModele(LParLibelle, r);
        return;
      }
      if (ARechercheSeule) return;
      TypeAutorisationProfesseur r;
      t->ValeursParDefaut(r);
      r.OrigineCreation = AOrigine;
      r.Libelle = ALibelle;
      InitialiserAutorisationsDOrigine(r);
      uint32_t n = 0;
      if (auto s = Service<IServiceAutorisationProfesseur>(FBaseXiSco)) s->CreerSurModele(r, n);
    } catch (...) {
      TracerEchecArticleInitial(t, AOrigine, MessageDe(std::current_exception(), u"?"));
    }
  }
};

}  // namespace

const TDeclarationTableStockee& DeclarationAutorisationProfesseur() {
  static const TDeclarationTableStockee d = [] {
    auto r = DeclarerTable(u"AUTORISATIONPROFESSEUR", &TXiAutorisationProfesseur::ClasseStatique(),
                           &ConstruireForme<TNetAutorisationProfesseur>,
                           DepuisProduits(KV20AC, KV16AC, {}));
    r.FormesAnciennes = {
        {TypeVersion{21}, &ConstruireForme<TNetAutorisationProfesseurAvant21_0_0>},
        {TypeVersion{22}, &ConstruireForme<TNetAutorisationProfesseurSCOAvant22_0_0>},
        {TypeVersion{22, 0, 1, 1}, &ConstruireForme<TNetAutorisationProfesseurSCOAvant22_0_1_1>},
        {TypeVersion{23}, &ConstruireForme<TNetAutorisationProfesseurSCOAvant23_0_0>},
        {TypeVersion{24}, &ConstruireForme<TNetAutorisationProfesseurSCOAvant24_0_0>},
    };
    r.Createur = &CreerAC<TGestionnaireArticlesInitiauxAutorisationProfesseur>;
    return r;
  }();
  return d;
}

void AjouterDeclarationsAutorisationsProfesseurs(TListeDeclarationsTables& AListe) {
  AListe.push_back(&DeclarationAutorisationProfesseur());
}

}  // namespace tessaron
