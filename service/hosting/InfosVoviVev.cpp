// The Live@edu settings, their settings file element and their orders.
#include "service/hosting/InfosVoviVev.h"

#include <utility>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/XMLUtils.h"
#include "service/base/ApplicationCommuneCorva.h"

namespace tessaron {

namespace {

constexpr UStringView KElementVoviVev = u"VOVIVEV";
constexpr uint32_t KVoviInterlocuteurDiffusion = 1;

UString TexteEnfantVoviVev(const TNoeudXML& AElement, UStringView ANom) {
  UString r;
  TNoeudXML e = ChercherElementParTag(AElement, ANom);
  for (TNoeudXML n = e ? e.PremierFils() : TNoeudXML(); n; n = n.FrereSuivant())
    if (n.TypeNoeud() == TEXT_NODE || n.TypeNoeud() == CDATA_SECTION_NODE) r += n.Valeur();
  return r;
}

void VoviLu(int32_t ALu) {
  if (ALu < 0) throw EReadError(Charger(RS_ErreurLectureFlux));
}

UString VoviLireTexte(IFormatter* AFormateur) {
  UString t;
  VoviLu(AFormateur->LireString(t));
  return t;
}

}  // namespace

TypeInfosVoviVev LireInfosVoviVev(const TNoeudXML& AElement) {
  TypeInfosVoviVev r;
  if (!AElement) return r;
  r.Actif = MajusculesLocale(TexteEnfantVoviVev(AElement, u"ACTIF")) == u"TRUE";
  r.NomDomaine = TexteEnfantVoviVev(AElement, u"NOMDOMAINE");
  r.CodeSiteID = TexteEnfantVoviVev(AElement, u"CODESITEID");
  r.EmpreinteCertificat = TexteEnfantVoviVev(AElement, u"EMPREINTECERTIFICAT");
  return r;
}

// --- TInfosVoviVevServeur

TInfosVoviVevServeur::TInfosVoviVevServeur(IPtr<IPersistanceParametresApplicatif> AParametres,
                                           TFonctionEnvoi AEnvoyerChangement)
    : FParametres(std::move(AParametres)), FEnvoyerChangement(std::move(AEnvoyerChangement)) {
  if (FParametres)
    FInfos = LireInfosVoviVev(ChercherElementParTag(FParametres->GetRacine(), KElementVoviVev));
}

void TInfosVoviVevServeur::SetInfos(const TypeInfosVoviVev& AInfos) {
  FInfos = AInfos;
  if (FParametres) {
    TNoeudXML e;
    FParametres->GetElement(KElementVoviVev, 1, e, true);
    if (e) {
      AjouterElementXml(e, u"ACTIF", FInfos.Actif ? u"true" : u"false");
      AjouterElementXml(e, u"NOMDOMAINE", FInfos.NomDomaine);
      AjouterElementXml(e, u"CODESITEID", FInfos.CodeSiteID);
      AjouterElementXml(e, u"EMPREINTECERTIFICAT", FInfos.EmpreinteCertificat);
    }
    // A failed save is reported by the settings file itself.
    FParametres->Enregistrer();
  }
  if (FEnvoyerChangement) FEnvoyerChangement(FInfos);
}

// --- TCommandeChangementsInfosVoviVev

TCommandeChangementsInfosVoviVev::TCommandeChangementsInfosVoviVev(
    IPtr<IInterlocuteur> AInterlocuteur, TypeInfosVoviVev AInfos)
    : TCommandeReseau(std::move(AInterlocuteur)), FInfos(std::move(AInfos)) {}

void TCommandeChangementsInfosVoviVev::SerialiserParametres(IFormatter* AFormateur) {
  TCommandeReseau::SerialiserParametres(AFormateur);
  AFormateur->EcrireBooleen(FInfos.Actif);
  AFormateur->EcrireString(FInfos.NomDomaine);
  AFormateur->EcrireString(FInfos.EmpreinteCertificat);
  AFormateur->EcrireString(FInfos.CodeSiteID);
}

void TCommandeChangementsInfosVoviVev::DeserialiserParametres(IFormatter* AFormateur) {
  TCommandeReseau::DeserialiserParametres(AFormateur);
  TypeInfosVoviVev LInfos;
  VoviLu(AFormateur->LireBooleen(LInfos.Actif));
  LInfos.NomDomaine = VoviLireTexte(AFormateur);
  LInfos.EmpreinteCertificat = VoviLireTexte(AFormateur);
  LInfos.CodeSiteID = VoviLireTexte(AFormateur);
  FInfos = std::move(LInfos);
}

void TCommandeChangementsInfosVoviVev::DoExecuter(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  if (IPtr<IInfosVoviVev> i = ExtensionInfosVoviVev()) i->SetInfos(FInfos);
}

TS_DECLARER_CLASSE_SERIALISABLE(TCommandeChangementsInfosVoviVev);

// --- TCommandeEnvoiUrlConnexionVoviVev

TCommandeEnvoiUrlConnexionVoviVev::TCommandeEnvoiUrlConnexionVoviVev(
    IPtr<IInterlocuteur> AInterlocuteur, UString AUrl, UString AErreur)
    : TCommandeReseau(std::move(AInterlocuteur)),
      FUrl(std::move(AUrl)),
      FErreur(std::move(AErreur)) {}

void TCommandeEnvoiUrlConnexionVoviVev::SerialiserParametres(IFormatter* AFormateur) {
  TCommandeReseau::SerialiserParametres(AFormateur);
  AFormateur->EcrireString(FUrl);
  AFormateur->EcrireString(FErreur);
}

void TCommandeEnvoiUrlConnexionVoviVev::DeserialiserParametres(IFormatter* AFormateur) {
  TCommandeReseau::DeserialiserParametres(AFormateur);
  UString u = VoviLireTexte(AFormateur);
  FErreur = VoviLireTexte(AFormateur);
  FUrl = std::move(u);
}

void TCommandeEnvoiUrlConnexionVoviVev::DoExecuter(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  if (IPtr<IRecepteurUrlConnexionVoviVev> r = GetExtensionTypee<IRecepteurUrlConnexionVoviVev>())
    r->RecevoirUrlConnexion(FUrl, FErreur);
}

TS_DECLARER_CLASSE_SERIALISABLE(TCommandeEnvoiUrlConnexionVoviVev);

bool EstOrdreVoviVevVersClients(const TClasse& AClasse) {
  return AClasse.HeriteDe(TCommandeChangementsInfosVoviVev::ClasseStatique()) ||
         AClasse.HeriteDe(TCommandeEnvoiUrlConnexionVoviVev::ClasseStatique());
}

void EnvoyerChangementsInfosVoviVev(const TypeInfosVoviVev& AInfos) {
  IPtr<IGestionnaireInterlocuteurs> g = GetGestionnaireInterlocuteurs();
  IPtr<IInterlocuteur> i;
  if (!g || !g->ChercherInterlocuteur(KVoviInterlocuteurDiffusion, i) || !i) return;
  auto o = Nouveau<TCommandeChangementsInfosVoviVev>(i, AInfos);
  IPtr<IResultat> r;
  o->Traiter(TComportementAsynchrone::Instance(), KOptionsEnvoiInfosVoviVev, r);
}

IPtr<IInfosVoviVev> ExtensionInfosVoviVev() {
  return GetExtensionTypee<IInfosVoviVev>();
}

}  // namespace tessaron
