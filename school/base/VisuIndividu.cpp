// The names of individuals and their photo file names (VisuIndividu.h).
#include "school/base/VisuIndividu.h"

#include <utility>

#include "foundation/noyau/Format.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/Ressources.h"
#include "school/base/BaseXiSco.h"
#include "school/base/RequetesMinimales.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/queries/life/RequetesVisuEleve.h"
#include "school/queries/life/RequetesVisuEntreprise.h"
#include "school/queries/people/RequetesVisuPersonnel.h"
#include "school/queries/people/RequetesVisuResponsable.h"

namespace tessaron {

namespace {

// The teachers' display queries seen as a person's.
class TVisuIndividuProfesseur : public TObjetInterfacable, public virtual IRequetesVisuIndividu {
 public:
  TS_CLASSE(TVisuIndividuProfesseur, TObjetInterfacable)
  TS_INTERFACES(IRequetesVisuIndividu)
  explicit TVisuIndividuProfesseur(TRequetesVisuProfesseur* ARequetes)
      : TObjetInterfacable(true), FR(ARequetes) {}

  UString GetCivilite(uint32_t n) override {
    return Texte(&TRequetesVisuProfesseur::GetCivilite, n);
  }
  UString GetNom(uint32_t n, TypeModeNomEtPrenom AMode) override {
    UString t;
    FR->GetNomProfesseur(n, AMode, t);
    return t;
  }
  UString GetAdresse1(uint32_t n) override {
    return Texte(&TRequetesVisuProfesseur::GetAdresse1, n);
  }
  UString GetAdresse2(uint32_t n) override {
    return Texte(&TRequetesVisuProfesseur::GetAdresse2, n);
  }
  UString GetAdresse3(uint32_t n) override {
    return Texte(&TRequetesVisuProfesseur::GetAdresse3, n);
  }
  UString GetAdresse4(uint32_t n) override {
    return Texte(&TRequetesVisuProfesseur::GetAdresse4, n);
  }
  UString GetCodePostal(uint32_t n) override {
    return Texte(&TRequetesVisuProfesseur::GetCodePostal, n);
  }
  UString GetVille(uint32_t n) override { return Texte(&TRequetesVisuProfesseur::GetVille, n); }
  UString GetCodeDepartement(uint32_t n) override {
    return Texte(&TRequetesVisuProfesseur::GetCodeDepartement, n);
  }
  UString GetPays(uint32_t n) override { return Texte(&TRequetesVisuProfesseur::GetPays, n); }

 private:
  UString Texte(void (TRequetesVisuProfesseur::*AOperation)(uint32_t, UString&), uint32_t n) {
    UString t;
    (FR->*AOperation)(n, t);
    return t;
  }
  TRequetesVisuProfesseur* FR;
};

// The display interface of a kind's query object, when it has one.
template <class R>
IPtr<IRequetesVisuIndividu> VisuIndividuDe(R* ARequetes) {
  if (!ARequetes) return nullptr;
  return IPtr<IRequetesVisuIndividu>(
      dynamic_cast<IRequetesVisuIndividu*>(static_cast<TRequetesXi*>(ARequetes)));
}

IPtr<IRequetesVisuIndividu> RequetesVisuIndividu(TBaseXiSco* ABase, TypeGenreIndividu AGenre) {
  if (!ABase) return nullptr;
  switch (AGenre) {
    case GI_Professeur:
      if (!ABase->RequetesVisuProfesseur()) return nullptr;
      return Nouveau<TVisuIndividuProfesseur>(ABase->RequetesVisuProfesseur());
    case GI_Responsable:
      return VisuIndividuDe(ABase->RequetesVisuResponsable());
    case GI_Eleve:
      return VisuIndividuDe(ABase->RequetesVisuEleve());
    case GI_Personnel:
      return VisuIndividuDe(ABase->RequetesVisuPersonnel());
    case GI_MaitreDeStage:
      return VisuIndividuDe(ABase->RequetesVisuMaitreDeStage());
    case GI_IPR:
      return VisuIndividuDe(ABase->RequetesVisuInspecteurPedagogique());
    case GI_ResponsableEntreprise:
      return VisuIndividuDe(ABase->RequetesVisuResponsableEntreprise());
    default:
      return nullptr;
  }
}

// Blanks and control characters removed at both ends.
UString SansBlancsAuxBouts(UStringView ATexte) {
  size_t d = 0, f = ATexte.size();
  while (d < f && ATexte[d] <= u' ') ++d;
  while (f > d && ATexte[f - 1] <= u' ') --f;
  return UString(ATexte.substr(d, f - d));
}

}  // namespace

TypeParametresPhotos& ParametresPhotos() {
  static TypeParametresPhotos LParametres;
  return LParametres;
}

TVisuIndividu::TVisuIndividu(IPtr<IRequetesVisuIndividu> ARequetes)
    : FRequetesVisuIndividu(std::move(ARequetes)) {}

UString TVisuIndividu::CiviliteIndividuNumero(uint32_t n) {
  return FRequetesVisuIndividu->GetCivilite(n);
}
UString TVisuIndividu::Adresse1IndividuNumero(uint32_t n) {
  return FRequetesVisuIndividu->GetAdresse1(n);
}
UString TVisuIndividu::Adresse2IndividuNumero(uint32_t n) {
  return FRequetesVisuIndividu->GetAdresse2(n);
}
UString TVisuIndividu::Adresse3IndividuNumero(uint32_t n) {
  return FRequetesVisuIndividu->GetAdresse3(n);
}
UString TVisuIndividu::Adresse4IndividuNumero(uint32_t n) {
  return FRequetesVisuIndividu->GetAdresse4(n);
}
UString TVisuIndividu::CodePostalIndividuNumero(uint32_t n) {
  return FRequetesVisuIndividu->GetCodePostal(n);
}
UString TVisuIndividu::VilleIndividuNumero(uint32_t n) {
  return FRequetesVisuIndividu->GetVille(n);
}
UString TVisuIndividu::DepartementIndividuNumero(uint32_t n) {
  return FRequetesVisuIndividu->GetCodeDepartement(n);
}
UString TVisuIndividu::PaysIndividuNumero(uint32_t n) {
  return FRequetesVisuIndividu->GetPays(n);
}

UString TVisuIndividu::NomEtPrenomIndividuNumero(uint32_t n, TypeModeNomEtPrenom AModeNomEtPrenom) {
  return FRequetesVisuIndividu->GetNom(n, AModeNomEtPrenom);
}

UString TVisuIndividu::NomIndividuNumero(uint32_t n) {
  return NomEtPrenomIndividuNumero(n, MNP_Nom);
}

UString TVisuIndividu::NomIndividuNumero(uint32_t n, bool AAvecPrenom, bool AAvecCivilite) {
  const TypeModeNomEtPrenom m = AAvecCivilite ? (AAvecPrenom ? MNP_Civ_Nom_Prenom : MNP_Civ_Nom)
                                              : (AAvecPrenom ? MNP_Nom_Prenom : MNP_Nom);
  return NomEtPrenomIndividuNumero(n, m);
}

UString TVisuIndividu::NomPrenomIndividuNumero(uint32_t n) {
  return NomEtPrenomIndividuNumero(n, MNP_Nom_Prenom);
}

UString TVisuIndividu::NomRcPrenomIndividuNumero(uint32_t n, bool AAvecCivilite) {
  UString r = NomEtPrenomIndividuNumero(n, AAvecCivilite ? MNP_Civ_Nom : MNP_Nom);
  const UString LPrenom = NomEtPrenomIndividuNumero(n, MNP_Prenom);
  if (!LPrenom.empty()) r += u"\r\n" + LPrenom;
  return r;
}

UString TVisuIndividu::NomsEtPrenomsIndividus(std::span<const uint32_t> ANumerosIndividus,
                                              TypeModeNomEtPrenom AModeNomEtPrenom,
                                              const UString& ASeparateur) {
  UString r;
  for (size_t i = 0; i < ANumerosIndividus.size(); ++i) {
    if (i > 0) r += ASeparateur;
    r += NomEtPrenomIndividuNumero(ANumerosIndividus[i], AModeNomEtPrenom);
  }
  return r;
}

std::unique_ptr<TVisuIndividu> CreerVisuIndividu(TBaseXiSco* ABaseXiSco, TypeGenreIndividu AGenre) {
  IPtr<IRequetesVisuIndividu> LRequetes = RequetesVisuIndividu(ABaseXiSco, AGenre);
  if (!LRequetes) return nullptr;
  return std::make_unique<TVisuIndividu>(std::move(LRequetes));
}

UString NomFichierPhoto(TBaseXiSco* ABaseXiSco, TypeGenreIndividu AGenre, uint32_t ANumeroIndividu,
                        const UString& ASeparateur, TypeModeNomFichierPhoto AMode) {
  UString r;
  if (AMode == MFP_NumeroNational) {
    if (AGenre == GI_Eleve && ABaseXiSco && ABaseXiSco->XiEleve()) {
      if (const TypeEleve* e = ABaseXiSco->XiEleve()->TrouverArticle(ANumeroIndividu))
        r = e->NumeroNational;
    }
  } else if (auto LVisu = CreerVisuIndividu(ABaseXiSco, AGenre)) {
    const UString N = LVisu->NomEtPrenomIndividuNumero(ANumeroIndividu, MNP_Nom);
    const bool LPremierSeul =
        AMode == MFP_NomPuisQuePremierPrenom || AMode == MFP_Que1erPrenomPuisNom;
    const UString P =
        LVisu->NomEtPrenomIndividuNumero(ANumeroIndividu, LPremierSeul ? MNP_Prenom : MNP_Prenoms);
    const bool LNomDAbord = AMode == MFP_NomPuisPrenoms || AMode == MFP_NomPuisQuePremierPrenom;
    r = SansBlancsAuxBouts(LNomDAbord ? N + ASeparateur + P : P + ASeparateur + N);
  }
  if (!SansBlancsAuxBouts(r).empty()) r += u".jpg";
  return r;
}

UString CheminFichierPhoto(const UString& ARepertoire, const UString& ANomFichier) {
  // A photo is one file of the folder: no separator of either form.
  if (ANomFichier.find_first_of(u"/\\") != UString::npos)
    throw ECheminRefuse(Format(RS_CheminRefuse, {ANomFichier, ARepertoire}));
  return TPath::CheminVerifie(ARepertoire, ANomFichier);
}

}  // namespace tessaron
