// The import reports of a school base (IServiceRapportDImport): a report
// record and its XML file among the base's external files (kind 8), named
// "<label>.xml" after the report's label, which must first be one file-name
// component. Creation, the file's replacement and the deletion each run in
// one transaction of the base, with the external files' service joining
// it: a failure leaves the record and the file as they were. A record's
// write comes before its file's, so a refused write touches no file.
// Derives from the transactional service base and serves every client type
// (proxy value -1), report numbers bound to the table. Main thread only.
#pragma once

#include "school/interfaces/settings/ServiceSco_RapportDImport.h"
#include "service/base/ServiceBaseTransactionnel.h"

namespace tessaron {

class TBaseXiSco;
class TNetBase;
class TXiRapportDImport;

// The kind of the external files that hold import reports.
inline constexpr uint32_t KGenreFichierRapportDImport = 8;

class TServiceRapportDImport : public TServiceBaseTransactionnel,
                               public virtual IServiceRapportDImport {
 public:
  TS_CLASSE(TServiceRapportDImport, TServiceBaseTransactionnel)
  TS_INTERFACES(IServiceRapportDImport)
  TServiceRapportDImport(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                         TBaseXiSco* ABase);

  // "Contexte d'appel incorrect" (EResultat) for an empty label or no
  // stream, EArgumentInvalide for a label that is not one file-name
  // component; nothing created. Answers nil.
  IPtr<IResultat> Creer(const UString& ALibelle, TDateTime ADate, uint32_t ACreateur,
                        const TFluxSerialisable*& AStreamFichier,
                        const TypeProduitsUtilisateurs& AProduitsUtilisateurs,
                        uint32_t& ANumeroCree) override;
  // Date and creator, then the file's content; label and products kept.
  // "Article inexistant" for an absent report, the context error for no
  // stream; nothing changed.
  IPtr<IResultat> Modifier(uint32_t ANumeroRapportDImport, TDateTime ADate, uint32_t ACreateur,
                           const TFluxSerialisable*& AStreamFichier) override;
  // The record, then its file when the file's row is still there (a
  // missing file on disk accepted).
  IPtr<IResultat> Supprimer(uint32_t ANumeroRapportDImport) override;
  // The report's file; "Article inexistant" for an absent report. The
  // caller owns the stream.
  void RecupererStreamFichier(uint32_t ANumeroRapportDImport, TFluxSerialisable*& AStream) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRapportDImport* FTable;
  TBaseXiSco* FBaseXiSco;
};

}  // namespace tessaron
