// Two frame layers joined back to back, each with the object orders, a
// communicant of its own and the interlocutor that received orders run for:
// a frame sent by one is decoded by the other at once, so a synchronous send
// has its answer when it returns. Orders of the tests' own count their
// constructions and executions.
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <vector>

#include "network/BufferDynamique.h"
#include "network/CommunicationIp.h"
#include "network/InterlocuteurReseau.h"
#include "network/TraitementOrdreReseau.h"

namespace tessaron::essai_ordres {

// A request with fields and an answer: Somme = 2 * Valeur. Texte "erreur"
// gives an error result, "exception" raises EExceptionLectureFichier,
// "arret" EExceptionArretServeurNecessaire.
class TRequeteEssaiOrdre : public TRequeteReseau {
 public:
  TS_CLASSE(TRequeteEssaiOrdre, TRequeteReseau)
  explicit TRequeteEssaiOrdre(bool ALiberer) : TRequeteReseau(ALiberer) { ++Constructions; }
  explicit TRequeteEssaiOrdre(IPtr<IInterlocuteur> AInterlocuteur)
      : TRequeteReseau(std::move(AInterlocuteur)) {
    ++Constructions;
  }
  void SerialiserParametres(IFormatter* f) override {
    f->EcrireLongInt(Valeur);
    f->EcrireString(Texte);
  }
  void DeserialiserParametres(IFormatter* f) override {
    f->LireLongInt(Valeur);
    f->LireString(Texte);
  }
  void SerialiserReponse(IFormatter* f, TCustomFormatSerialisation* c) override {
    TRequeteReseau::SerialiserReponse(f, c);
    f->EcrireLongInt(Somme);
  }
  void DeserialiserReponse(IFormatter* f, TCustomFormatSerialisation* c) override {
    TRequeteReseau::DeserialiserReponse(f, c);
    f->LireLongInt(Somme);
  }
  int32_t Valeur = 0;
  UString Texte;
  int32_t Somme = 0;
  static inline int Constructions = 0;
  static inline int Executions = 0;
  // The connection the last executed one came from.
  static inline int32_t DerniereConnexion = -1;

 protected:
  void DoExecuter(IPtr<IResultat>& AResultat) override {
    ++Executions;
    DerniereConnexion = IdentConnexion();
    if (Texte == u"exception")
      throw EExceptionLectureFichier(Nouveau<TErreur>(u"fichier illisible"));
    if (Texte == u"arret") throw EExceptionArretServeurNecessaire(Nouveau<TErreur>(u"base perdue"));
    Somme = 2 * Valeur;
    if (Texte == u"erreur") AResultat = Nouveau<TErreur>(u"valeur refusée");
  }
};

// A command without fields.
class TCommandeEssaiOrdre : public TCommandeReseau {
 public:
  TS_CLASSE(TCommandeEssaiOrdre, TCommandeReseau)
  explicit TCommandeEssaiOrdre(bool ALiberer) : TCommandeReseau(ALiberer) { ++Constructions; }
  explicit TCommandeEssaiOrdre(IPtr<IInterlocuteur> AInterlocuteur)
      : TCommandeReseau(std::move(AInterlocuteur)) {
    ++Constructions;
  }
  static inline int Constructions = 0;
  static inline int Executions = 0;

 protected:
  void DoExecuter(IPtr<IResultat>&) override { ++Executions; }
};

class TPosteEssai;

// The communicant of one side.
class TCommuniquantEssai : public TObjetInterfacable, public virtual ICommuniquantReseau {
 public:
  TS_CLASSE(TCommuniquantEssai, TObjetInterfacable)
  TS_INTERFACES(ICommuniquantReseau)
  explicit TCommuniquantEssai(TPosteEssai* APoste) : TObjetInterfacable(true), FPoste(APoste) {}
  void EnvoyerSynchrone(TypeDefinitionProtocole, const TypeInfosEchange& AInfos,
                        int32_t AAutorisations, TOrdreReseau* AOrdre,
                        IPtr<IResultat>& AResultat) override;
  void EnvoyerAsynchrone(TypeDefinitionProtocole, const TypeInfosEchange& AInfos,
                         int32_t AAutorisations, TOrdreReseau* AOrdre,
                         IPtr<IResultat>& AResultat) override;
  TGestionnaireInvocateursMultiplesCS* GetGestionnaireInvocateurs() override { return nullptr; }
  bool UdpActif() override { return Udp; }
  bool TcpActif() override { return Tcp; }
  bool Udp = false;
  bool Tcp = true;

 private:
  TPosteEssai* FPoste;  // not counted: the side owns its communicant
};

class TPosteEssai : public TCommunicationIp, public TTransportOrdresReseau {
 public:
  explicit TPosteEssai(int32_t AConnexion) : FConnexion(AConnexion) {
    DefinirOrdresObjets(*this, *this);
    Communiquant = Nouveau<TCommuniquantEssai>(this);
    Activer(true);
  }
  UString PortServeur() const override { return u"0"; }
  void Relier(TPosteEssai* APair) { FPair = APair; }

  // Bytes of the peer as one receive event on this side.
  void Recevoir(const std::vector<uint8_t>& AOctets, int32_t AConnexion) {
    FQueue.Put(AOctets.data(), AOctets.size());
    sockaddr_in a{};
    a.sin_family = AF_INET;
    TraiterDonneesRecues(FQueue, a, {}, u"poste", AConnexion);
  }

  // Whether an order is authorised (all by default).
  std::function<bool(const UString& ANom)> Autoriser = [](const UString&) { return true; };
  IPtr<IInterlocuteur> InterlocuteurRecu;  // attached to received orders
  // The table received orders go through, with the rights it asks (none:
  // every order runs).
  const TTableOrdres* Table = nullptr;
  IAutorisationInvocation* Autorisation = nullptr;
  IPtr<TCommuniquantEssai> Communiquant;
  std::vector<UString> Malformes;
  int ArretsDemandes = 0;                     // orders whose failure asked for the server's stop
  std::vector<TypeChaineCourte128> Reponses;  // names of the answers received
  int TramesEnvoyees = 0;
  // The order waiting for its answer, and what reading that answer raised.
  TOrdreReseau* Attendu = nullptr;
  bool Repondu = false;
  std::exception_ptr ExceptionReponse;

  bool OrdreReseauAutorise(int32_t, const UString& ANom, int32_t, int32_t) override {
    return Autoriser(ANom);
  }
  void SignalerOrdreMalforme(const sockaddr_in&, const UString& ARaison) override {
    Malformes.push_back(ARaison);
  }
  void ExecuterOrdreReseau(const sockaddr_in&, const TypeInfosEchange& AInfos,
                           const TypeChaineCourte128& ANom, int32_t, int32_t AIdentifiant,
                           std::vector<uint8_t>& AOctets) override {
    try {
      ExecuterOrdreRecu(
          AOctets, ANom.Texte(), AIdentifiant, InterlocuteurRecu, nullptr,
          [&](const TypeChaineCourte128& n, const std::vector<uint8_t>& o) {
            RepondreOrdreReseau(AInfos, n, o);
          },
          {}, Table, Autorisation);
    } catch (const EExceptionArretServeurNecessaire&) {
      ++ArretsDemandes;
    }
  }
  void ReceptionReponseOrdre(const TypeInfosEchange&, const TypeChaineCourte128& ANom,
                             const uint8_t* AOctets, uint32_t ATaille) override {
    Reponses.push_back(ANom);
    if (!Attendu) return;
    Repondu = true;
    try {
      LireReponseOrdre(*Attendu, ANom, AOctets, ATaille, nullptr);
    } catch (...) {
      ExceptionReponse = std::current_exception();
    }
  }
  void RepondreOrdreReseau(const TypeInfosEchange& AInfos, const TypeChaineCourte128& ANom,
                           const std::vector<uint8_t>& AOctets) override {
    TCommunicationIp::RepondreOrdreReseau(AInfos, ANom, static_cast<uint32_t>(AOctets.size()),
                                          AOctets.data());
  }

 protected:
  void EnvoyerTrame(const TypeInfosEchange&, const std::vector<uint8_t>& ATrame) override {
    ++TramesEnvoyees;
    if (FPair) FPair->Recevoir(ATrame, FConnexion);
  }

 private:
  int32_t FConnexion;
  TPosteEssai* FPair = nullptr;
  TBufferDynamique FQueue;
};

inline void TCommuniquantEssai::EnvoyerSynchrone(TypeDefinitionProtocole,
                                                 const TypeInfosEchange& AInfos,
                                                 int32_t AAutorisations, TOrdreReseau* AOrdre,
                                                 IPtr<IResultat>& AResultat) {
  FPoste->Attendu = AOrdre;
  FPoste->Repondu = false;
  FPoste->ExceptionReponse = nullptr;
  EnvoyerOrdreObjet(*FPoste, AInfos, *AOrdre, AAutorisations, 0, true, nullptr);
  FPoste->Attendu = nullptr;
  if (auto e = std::exchange(FPoste->ExceptionReponse, nullptr)) std::rethrow_exception(e);
  AResultat =
      FPoste->Repondu ? AOrdre->Resultat() : IPtr<IResultat>(Nouveau<TErreur>(u"sans réponse"));
}

inline void TCommuniquantEssai::EnvoyerAsynchrone(TypeDefinitionProtocole,
                                                  const TypeInfosEchange& AInfos,
                                                  int32_t AAutorisations, TOrdreReseau* AOrdre,
                                                  IPtr<IResultat>& AResultat) {
  EnvoyerOrdreObjet(*FPoste, AInfos, *AOrdre, AAutorisations, 0, AOrdre->AttendReponse(), nullptr);
  AResultat = nullptr;
}

// A client (connection 1 on the server) and a server (connection 2 on the client).
struct TPaireEssai {
  TPosteEssai Client{1};
  TPosteEssai Serveur{2};
  TPaireEssai() {
    Client.Relier(&Serveur);
    Serveur.Relier(&Client);
  }
  ~TPaireEssai() {
    // The interlocutors hold the communicants; the communicants point back.
    Client.InterlocuteurRecu = nullptr;
    Serveur.InterlocuteurRecu = nullptr;
  }
};

}  // namespace tessaron::essai_ordres
