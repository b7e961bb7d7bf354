/*
 * Keeps import reports as pairs, a row in the reports' table and an external file whose number the
 * row holds in NumeroFichierExterne. The table is written directly, the file through
 * IServiceFichierExterne. Each writing method checks its arguments, opens a transaction scope,
 * changes both halves and calls Valider last; leaving earlier by an exception skips Valider.
 * Reading the file goes from the report number to the row, then to the file service, with no
 * transaction.
 */
#include "school/settings/ImplServiceSco_RapportDImport.h"

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesInscrits.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/settings/ServiceSco_FichierExterne.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/settings/TableSco_RapportDImport.h"
#include "school/settings/ComposantNomFichier.h"
#include "service/base/ResultatDebug.h"
#include "service/base/SerialisateurNumeroArticle.h"
#include "service/base/ServiceDeclareXi.h"

namespace tessaron {

TS_RESOURCESTRING(RS_LibelleRapportDImportInvalide,
                  u"Le libellé d'un rapport d'import doit pouvoir nommer un fichier : %s");

namespace {

void ExigerContexte(bool AValide) {
  if (!AValide) throw EResultat(Nouveau<TResultatBaseContexteIncorrect>());
}

}  // namespace

TServiceRapportDImport::TServiceRapportDImport(TListeProxiesServicesInvocables* AListe, TNetBase*,
                                               TBaseXiSco* ABase)
    : TServiceBaseTransactionnel(AListe, ABase),
      FTable(ABase->XiRapportDImport()),
      FBaseXiSco(ABase) {}

void TServiceRapportDImport::DeclarerProxies() {
  TXiRapportDImport* t = FTable;
  // The lambda captures the table pointer and not the service, and ties the report number
  // parameters to that table: ANumeroCree for Creer, ANumeroRapportDImport for the three others.
  RecenserProxy(CreerProxyServiceDeclare(
      IServiceRapportDImport::IID,
      [t](IInfoServiceInvocable* i) {
        DeclarerSerialisateurNumeroArticle(i, u"Creer", u"ANumeroCree", t);
        for (const char16_t* m : {u"Modifier", u"Supprimer", u"RecupererStreamFichier"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroRapportDImport", t);
        // The bit is or-ed in, so that authorizations already set on the method stay.
        MethodeDeclaree(i, u"RecupererStreamFichier").FAutorisationsSpeciales |= 4;
      },
      KTousTypesDeClient));
}

IPtr<IResultat> TServiceRapportDImport::Creer(const UString& ALibelle, TDateTime ADate,
                                              uint32_t ACreateur,
                                              const TFluxSerialisable*& AStreamFichier,
                                              const TypeProduitsUtilisateurs& AProduitsUtilisateurs,
                                              uint32_t& ANumeroCree) {
  ExigerContexte(!ALibelle.empty() && AStreamFichier);
  // Tested after the empty check and before any write, because the label is turned into the file's
  // name below.
  if (!EstComposantNomFichier(ALibelle))
    throw EArgumentInvalide(Format(Charger(RS_LibelleRapportDImportInvalide), {ALibelle}));
  IPtr<IServiceFichierExterne> LFichiers = ServiceRequis<IServiceFichierExterne>(FBaseXiSco);
  TPorteeTransaction LTransaction(FBase, 0, TypeRepliTransaction::Tables);
  uint32_t LFichier = 0;
  // The file comes first here because the row stores its number, which CreerFichier returns in
  // LFichier.
  LFichiers->CreerFichier(TXiRapportDImport::NomFichierRapport(ALibelle),
                          KGenreFichierRapportDImport, AStreamFichier, LFichier);
  TypeRapportDImport r;
  FTable->ValeursParDefaut(r);
  r.Libelle = ALibelle;
  r.Date = ADate;
  r.Createur = ACreateur;
  r.ProduitsUtilisateurs = AProduitsUtilisateurs;
  r.NumeroFichierExterne = LFichier;
  const uint32_t n = FTable->CreerArticle(r);
  LTransaction.Valider();
  // Set only after Valider, so a failed creation leaves the caller's variable as it was.
  ANumeroCree = n;
  return nullptr;
}

IPtr<IResultat> TServiceRapportDImport::Modifier(uint32_t ANumeroRapportDImport, TDateTime ADate,
                                                 uint32_t ACreateur,
                                                 const TFluxSerialisable*& AStreamFichier) {
  TypeRapportDImport r;
  // Read first: the row supplies the fields that are kept and the file's number, and an absent
  // report is refused before the stream is looked at.
  FTable->LireExistant(ANumeroRapportDImport, r);
  ExigerContexte(AStreamFichier);
  IPtr<IServiceFichierExterne> LFichiers = ServiceRequis<IServiceFichierExterne>(FBaseXiSco);
  TPorteeTransaction LTransaction(FBase, 0, TypeRepliTransaction::Tables);
  r.Date = ADate;
  r.Createur = ACreateur;
  FTable->Modifier(ANumeroRapportDImport, r);
  LFichiers->ModifierFichier(r.NumeroFichierExterne, AStreamFichier, false);
  LTransaction.Valider();
  return nullptr;
}

IPtr<IResultat> TServiceRapportDImport::Supprimer(uint32_t ANumeroRapportDImport) {
  ControlerArticleSupprimable(FTable, ANumeroRapportDImport);
  TypeRapportDImport r;
  // Read before the row is deleted, since the file's number is known only from it.
  FTable->LireExistant(ANumeroRapportDImport, r);
  TPorteeTransaction LTransaction(FBase, 0, TypeRepliTransaction::Tables);
  FTable->Supprimer(ANumeroRapportDImport);
  // With a zero number, or one whose row is gone, only the report is deleted and the file service
  // is not asked for.
  if (r.NumeroFichierExterne &&
      FBaseXiSco->XiFichierExterne()->ArticleExiste(r.NumeroFichierExterne))
    ServiceRequis<IServiceFichierExterne>(FBaseXiSco)
        ->SupprimerFichier(r.NumeroFichierExterne, true);
  LTransaction.Valider();
  return nullptr;
}

void TServiceRapportDImport::RecupererStreamFichier(uint32_t ANumeroRapportDImport,
                                                    TFluxSerialisable*& AStream) {
  TypeRapportDImport r;
  FTable->LireExistant(ANumeroRapportDImport, r);
  ServiceRequis<IServiceFichierExterne>(FBaseXiSco)
      ->GetStreamFichier(r.NumeroFichierExterne, AStream);
}

TS_INSCRIRE_SERVICE(TServiceRapportDImport);

}  // namespace tessaron
