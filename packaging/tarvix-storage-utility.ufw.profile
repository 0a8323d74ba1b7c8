[Tarvix Storage Utility]
title=Tarvix Storage Utility
description=Finds and manages network storage devices on the local network. The devices answer a search to the multicast group 224.0.0.1 on UDP port 13579; without this port let in, the program lists no device.
ports=13579/udp
