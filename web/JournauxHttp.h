// The HTTP day logs: the connection server reports each step of a request as
// an event (headers received, data received, response) to the journal
// manager, which offers it to every active journal interested in it, then
// frees it. The events log writes one XML element a response, the trace a
// plain-text dump of each request and response (bodies through the handler's
// masking hook: by default only their length and type), the network trace
// one line a message of the network layers. One file a day, purged by size
// (journal/Journal.h), files 0600. No journal failure reaches the request.
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/systeme/I_FournisseurLogStatistiques.h"
#include "journal/Journal.h"
#include "web/ConnexionHttp.h"

namespace tessaron {

class TTraitementRequeteHttp;

enum TypeGenreEvenementHttp {
  GEH_Activation,
  GEH_ErreurActivation,
  GEH_Desativation,
  GEH_LigneEnteteLue,
  GEH_EnteteRequete,
  GEH_DonneesRequete,
  GEH_Reponse,
  GEH_LogICS
};

class TEvenementHttp {
 public:
  explicit TEvenementHttp(TypeGenreEvenementHttp AGenre) : FGenre(AGenre) {}
  virtual ~TEvenementHttp() = default;
  TEvenementHttp(const TEvenementHttp&) = delete;
  TEvenementHttp& operator=(const TEvenementHttp&) = delete;
  TypeGenreEvenementHttp FGenre;
};

class TEvenementConnexion : public TEvenementHttp {
 public:
  // ATraitement: the request's handler (its masking hook), or none.
  TEvenementConnexion(TypeGenreEvenementHttp AGenre, IPtr<IConnexionHttp> AConnexion,
                      TTraitementRequeteHttp* ATraitement = nullptr)
      : TEvenementHttp(AGenre), FConnexion(std::move(AConnexion)), FTraitement(ATraitement) {}
  IPtr<IConnexionHttp> FConnexion;
  TTraitementRequeteHttp* FTraitement;
};

class TReceptionEnteteRequeteHttp : public TEvenementConnexion {
 public:
  explicit TReceptionEnteteRequeteHttp(IPtr<IConnexionHttp> AConnexion)
      : TEvenementConnexion(GEH_EnteteRequete, std::move(AConnexion)) {}
};

class TReceptionDonneesRequeteHttp : public TEvenementConnexion {
 public:
  // Copies the body as it is now.
  explicit TReceptionDonneesRequeteHttp(IPtr<IConnexionHttp> AConnexion,
                                        TTraitementRequeteHttp* ATraitement = nullptr);
  std::string FPostedDataBuffer;
};

class TEnvoiReponseHttp : public TEvenementConnexion {
 public:
  TEnvoiReponseHttp(IPtr<IConnexionHttp> AConnexion, UString AEntete,
                    TTraitementRequeteHttp* ATraitement = nullptr)
      : TEvenementConnexion(GEH_Reponse, std::move(AConnexion), ATraitement),
        FEntete(std::move(AEntete)) {}
  UString FEntete;
};

class TEvenementICS : public TEvenementHttp {
 public:
  explicit TEvenementICS(UString AMessage)
      : TEvenementHttp(GEH_LogICS), FMessage(std::move(AMessage)) {}
  const UString& GetMessage() const { return FMessage; }

 private:
  UString FMessage;
};

struct IJournalHttp : public virtual IInterface {
  TS_INTERFACE(IJournalHttp, "{3F0B7B8E-52A4-4C47-9E0D-8C1A6B2D4E71}");
  virtual bool GetActif() = 0;
  virtual void SetActif(bool AActif) = 0;
  virtual bool EstInteressePar(const TEvenementHttp& AEvenement) = 0;
  virtual void Enregistrer(const TEvenementHttp& AEvenement) = 0;
};

class TGestionnaireJournauxHttp {
 public:
  void AjouterJournal(IPtr<IJournalHttp> AJournal) { FJournaux.push_back(std::move(AJournal)); }
  void Vider() { FJournaux.clear(); }
  // Offered to each active journal interested in it, in the order added (a
  // journal's error is swallowed), then freed.
  void EnregistrerPuisLibererEvenement(std::unique_ptr<TEvenementHttp> AEvenement);
  size_t Nombre() const { return FJournaux.size(); }

 private:
  std::vector<IPtr<IJournalHttp>> FJournaux;
};

// Day ("yyyy-mm-dd") or month ("yyyy-mm") files, prefix + date + extension;
// each write ends the file with the footer, overwriting the previous one.
class TJournalHttpCommun : public TCustomJournal {
 public:
  TS_CLASSE(TJournalHttpCommun, TCustomJournal)
  // Inactive at creation; files 0600.
  TJournalHttpCommun(UString ANom, UString AModeleChemin, bool AQuotidien, int32_t ATailleMaxMo,
                     bool AAdministrable, UString APrefixe);

  virtual UString PiedDePage() { return {}; }
  // Never raises: a line that cannot be written is lost.
  void EcrireLigne(const UString& ATexte) override;
  UString TypeContenu() override { return u"text/plain"; }
  UString NomFichierCourant() override;
  // The file of the period holding ADate.
  UString NomFichierPour(double ADate);

 private:
  bool FQuotidien;
  UString FPrefixe;
};

class TJournalHttpXml : public TJournalHttpCommun {
 public:
  TS_CLASSE(TJournalHttpXml, TJournalHttpCommun)
  // AElementEntree "Event" when empty; it and AOption are only kept.
  TJournalHttpXml(UString ANom, UString AModeleChemin, UString AElementRacine,
                  UString AFeuilleStyle, bool AQuotidien, int32_t ATailleMaxMo, bool AAdministrable,
                  UString APrefixe, bool AOption, UString AElementEntree, UString AAttributsRacine);
  UString Entete() override;
  UString PiedDePage() override;
  UString TypeContenu() override { return u"text/xml"; }
  const UString& ElementEntree() const { return FElementEntree; }
  bool Option() const { return FOption; }

 private:
  UString FElementRacine, FFeuilleStyle, FElementEntree, FAttributsRacine;
  bool FOption;
};

// The root element is the journal's name; the style sheet "Journaux/<name>.xsl".
class TJournalHttp : public TJournalHttpCommun {
 public:
  TS_CLASSE(TJournalHttp, TJournalHttpCommun)
  using TJournalHttpCommun::TJournalHttpCommun;
  UString Entete() override;
  UString PiedDePage() override;
  UString TypeContenu() override { return u"text/xml"; }
};

// One "<E … />" element a response.
class TJournalHttpEvenements : public TJournalHttp, public virtual IJournalHttp {
 public:
  TS_CLASSE(TJournalHttpEvenements, TJournalHttp)
  TS_INTERFACES(IAdministrationJournal, IJournalHttp)
  using TJournalHttp::TJournalHttp;
  bool GetActif() override { return TCustomJournal::GetActif(); }
  void SetActif(bool AActif) override { TCustomJournal::SetActif(AActif); }
  bool EstInteressePar(const TEvenementHttp& AEvenement) override;
  void Enregistrer(const TEvenementHttp& AEvenement) override;
};

class TJournalHttpEvenementsStats : public TJournalHttpEvenements,
                                    public virtual IFournisseurLogStatistiques {
 public:
  TS_CLASSE(TJournalHttpEvenementsStats, TJournalHttpEvenements)
  TS_INTERFACES(IAdministrationJournal, IJournalHttp, IFournisseurLogStatistiques)
  TJournalHttpEvenementsStats(UString ANom, UString AModeleChemin, bool AQuotidien,
                              int32_t ATailleMaxMo, bool AAdministrable, UString APrefixe,
                              UString AIdentifiant);
  // The file of the period holding now minus one day.
  UString GetNomFichierLog();
  UString GetIdentifiant() const { return FIdentifiant; }
  UString GetCheminLogHier() override { return GetNomFichierLog(); }
  UString GetSousRepertoire() override { return FIdentifiant; }

 private:
  UString FIdentifiant;
};

// Requests and responses as text; nothing for a request whose parameter "n"
// is "Traces" (any case).
class TTraceHttpCommun : public TJournalHttpCommun, public virtual IJournalHttp {
 public:
  TS_CLASSE(TTraceHttpCommun, TJournalHttpCommun)
  TS_INTERFACES(IAdministrationJournal, IJournalHttp)
  using TJournalHttpCommun::TJournalHttpCommun;
  bool GetActif() override { return TCustomJournal::GetActif(); }
  void SetActif(bool AActif) override { TCustomJournal::SetActif(AActif); }
  bool EstInteressePar(const TEvenementHttp& AEvenement) override;
  void Enregistrer(const TEvenementHttp& AEvenement) override;
};

// "time : message" for each message of the network layers.
class TTraceHttpICS : public TJournalHttpCommun, public virtual IJournalHttp {
 public:
  TS_CLASSE(TTraceHttpICS, TJournalHttpCommun)
  TS_INTERFACES(IAdministrationJournal, IJournalHttp)
  using TJournalHttpCommun::TJournalHttpCommun;
  bool GetActif() override { return TCustomJournal::GetActif(); }
  void SetActif(bool AActif) override { TCustomJournal::SetActif(AActif); }
  bool EstInteressePar(const TEvenementHttp& AEvenement) override {
    return AEvenement.FGenre == GEH_LogICS;
  }
  void Enregistrer(const TEvenementHttp& AEvenement) override;
};

// An XML attribute value: "&", "<", ">", '"' as entities, tab, LF, CR as
// character references, other controls and non-characters as "?".
UString EchapperAttributJournalXml(UStringView ATexte);

}  // namespace tessaron
