// The settings' steps of the server's start-up: the execution context, the
// service manager's parameters, the settings file and the objects stored in
// it, the application's key-store entry, the warning of disabled password
// checks.
#include "database/OptionsCommunProduits.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/Registre.h"
#include "server/EtapesServeur.h"
#include "service/administration/ParametresServiceWebAdmin.h"
#include "service/administration/StockageParametresConnexionServeur.h"
#include "service/application/ContexteExecution.h"
#include "service/application/ParametresServicesNT.h"
#include "service/application/PersistanceParametresApplicatif.h"
#include "service/application/RecuperateurConfiguration.h"
#include "service/messaging/ParametresAntiVirus.h"

namespace tessaron {

IPtr<IInterface> TEtapesServeur::CreerContexteExecution(TRiruzuzeridErizediRaz& A) {
  A.CreerContexteExecution(A.FInformation, UString(), A.FContexte);
  A.FInformation->SetRepertoireDonnees(A.FContexte->GetRepertoire());
  return A.FContexte;
}

IPtr<IInterface> TEtapesServeur::CreerParametresServiceNT(TRiruzuzeridErizediRaz& A) {
  return A.FParametresServiceNT = A.CreerParametresServiceNT(A.FInformation, A.FContexte);
}

// One object per file, so that no two documents of the same file overwrite
// each other.
IPtr<IInterface> TEtapesServeur::OuvrirParametresApplicatif(TRiruzuzeridErizediRaz& A) {
  return A.FParametres = Nouveau<TPersistanceParametresApplicatif>(
             A.FInformation->GetRepertoireDonnees() + u"config.xcfg",
             Nouveau<TRecuperateurConfiguration>(A.FInformation));
}

IPtr<IInterface> TEtapesServeur::CreerRegistreApplication(TRiruzuzeridErizediRaz& A) {
  const TypeVersion v = A.FInformation->GetVersion();
  InitialiserRegistreApplication(A.FInformation->GetNomProduit(),
                                 v.Numeros.size() > 0 ? v.Numeros[0] : 0,
                                 v.Numeros.size() > 1 ? v.Numeros[1] : 0);
  return nullptr;
}

IPtr<IInterface> TEtapesServeur::CreerParametresConnexionServeur(TRiruzuzeridErizediRaz& A) {
  return Nouveau<TStockageParametresConnexionServeur>(A.FParametres);
}

IPtr<IInterface> TEtapesServeur::CreerParametresServiceWebAdmin(TRiruzuzeridErizediRaz& A) {
  return Nouveau<TParametresServiceWebAdmin>(A.FParametres);
}

// The installation has no customer identifier of its own: empty.
IPtr<IInterface> TEtapesServeur::CreerParametresAntiVirus(TRiruzuzeridErizediRaz& A) {
  const TypeVersion v = A.FInformation->GetVersion();
  const UString LIdentification =
      Format(RS_IdentificationAntiVirus,
             {A.FInformation->GetNomProduit(), v.Numeros.size() > 0 ? int(v.Numeros[0]) : 0,
              v.Numeros.size() > 1 ? int(v.Numeros[1]) : 0, UString()});
  return Nouveau<TParametresAntiVirus>(A.FParametres, LIdentification);
}

// An options file beside the program can turn password checks off: the
// journals say so at each start.
IPtr<IInterface> TEtapesServeur::SignalerControlesMotDePasse(TRiruzuzeridErizediRaz&) {
  const TypeOptionsCommunProduits& o = OptionsCommunProduits();
  UString LOptions;
  if (o.autoriser_mdpSPR_vide) LOptions = u"autoriser_mdpSPR_vide";
  if (o.autoriser_motdepasseadminvide)
    LOptions += (LOptions.empty() ? u"" : u", ") + UString(u"autoriser_motdepasseadminvide");
  if (!LOptions.empty())
    AppServeurJournaux(u"Sécurité", u"Options", Format(RS_ControleMotDePasseDesactive, {LOptions}));
  return nullptr;
}

}  // namespace tessaron
